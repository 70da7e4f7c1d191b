#pragma once
// The headless engine stack with frames of an exact power-of-two length, so emission times and
// lifetimes add up without rounding, and helpers to make particle systems.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/time.h"
#include "platform/host/engine_stack.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace particles_test {

using namespace platform;
using namespace platform::particles;

inline constexpr double kFrame = 0.03125;

class ParticleFixture : public ::testing::Test {
 protected:
  ParticleFixture() { stack.World().SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow); }
  ~ParticleFixture() override { app::Time::SetTimeScale(1.0f); }

  void Frame(double seconds = kFrame) { stack.Engine().RunFrame(seconds); }
  void Play(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Frame();
  }

  // A system of `rate` particles per second living `lifetime` seconds, standing still at the
  // centre of its node unless told otherwise.
  ParticleSystem& System(const std::string& name, float rate = 8.0f, float lifetime = 1.0f,
                         scene::Transform* parent = nullptr, bool playOnAwake = false) {
    auto& system = scene::GameObject::Create(name, parent).AddComponent<ParticleSystem>();
    system.Main().playOnAwake = playOnAwake;
    system.Main().startLifetime = lifetime;
    system.Main().startSpeed = 0.0f;
    system.Emission().rateOverTime = rate;
    system.Shape().radius = 0.0f;
    return system;
  }

  host::EngineStack stack{{.headless = true, .windowTitle = "", .clock = nullptr, .contentDir = HIDEAWAY_CONTENT_DIR}};
};

}  // namespace particles_test
