/*
 * Gives the gradient tests an engine they step by hand, and pixel helpers to build pictures and
 * read results back.
 */
#pragma once
// A headless engine with a World for the gradient components, and small RGBA pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/render/surface.h"
#include "platform/scene/core.h"

namespace game::testing {

class GradientSceneTest : public ::testing::Test {
 protected:
  GradientSceneTest()
      : clock(std::make_shared<platform::app::ManualClock>()),
        engine(std::make_unique<platform::app::Engine>(clock, platform::app::EngineConfig{})),
        world(std::make_unique<platform::scene::World>(*engine)) {
    // Rethrowing lets an exception from a component hook reach the test and fail it.
    world->SetHookErrorPolicy(platform::scene::HookErrorPolicy::Rethrow);
  }
  ~GradientSceneTest() override {
    // The world was built on the engine and has to go first, while the engine still exists.
    world.reset();
    engine.reset();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }

  std::shared_ptr<platform::app::ManualClock> clock;
  std::unique_ptr<platform::app::Engine> engine;
  std::unique_ptr<platform::scene::World> world;
};

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

inline std::shared_ptr<SDL_Surface> Picture(int w, int h, Rgba fill) {
  platform::render::SurfacePtr s = platform::render::CreateRgbaSurface(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      row[x * 4 + 0] = fill.r;
      row[x * 4 + 1] = fill.g;
      row[x * 4 + 2] = fill.b;
      row[x * 4 + 3] = fill.a;
    }
  }
  // Ownership moves from the unique to the shared pointer, which needs the same deleter.
  return std::shared_ptr<SDL_Surface>(s.release(), platform::render::SurfaceDeleter{});
}

// Coordinates must lie inside the surface, and its pixels must be four bytes in r, g, b, a order.
inline void Put(SDL_Surface& s, int x, int y, Rgba p) {
  auto* px = static_cast<uint8_t*>(s.pixels) + y * s.pitch + x * 4;
  px[0] = p.r;
  px[1] = p.g;
  px[2] = p.b;
  px[3] = p.a;
}

inline Rgba At(const SDL_Surface& s, int x, int y) {
  const auto* px = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
  return {px[0], px[1], px[2], px[3]};
}

}  // namespace game::testing
