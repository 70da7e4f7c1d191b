#pragma once
// A headless engine of a chosen screen with a World, a GuiSystem drawing through an offscreen
// renderer of the same size, and a SpriteLayer; plus solid and two-coloured test sprites.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/gui/gui_system.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"
#include "platform/scene/camera.h"
#include "platform/scene/core.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_layer.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/platform/render/render_test_support.h"

namespace sprite_test {

using namespace platform;
using namespace platform::scene;

class SpriteFixture : public ::testing::Test {
 protected:
  explicit SpriteFixture(int width = 40, int height = 40)
      : engine(std::make_shared<app::ManualClock>(), app::EngineConfig::Headless(width, height)), world(engine), gui(engine),
        layer(gui) {
    world.SetHookErrorPolicy(HookErrorPolicy::Rethrow);
    renderer = render::Renderer::CreateOffscreen(width, height);
  }
  ~SpriteFixture() override { gui.SetRenderer(nullptr); }

  // A texture of w x h pixels, left half `left` and right half `right`, sampled nearest.
  std::shared_ptr<render::Texture> Texture(int w, int h, Color left, Color right) {
    render::SurfacePtr surface = render::CreateRgbaSurface(w, h);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color c = x < w / 2 ? left : right;
        uint8_t* p = pixels + y * surface->pitch + x * 4;
        p[0] = c.R8();
        p[1] = c.G8();
        p[2] = c.B8();
        p[3] = c.A8();
      }
    }
    auto texture = render::Texture::FromSurface(*renderer, surface.get());
    SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
    return texture;
  }
  std::shared_ptr<Sprite> Solid(Color color, float sizeInUnits = 1.0f) {
    return std::make_shared<Sprite>(Texture(2, 2, color, color), 2.0f / sizeInUnits);
  }

  SpriteRenderer& MakeSprite(const std::string& name, int order, Vector3 position = {}, Transform* parent = nullptr,
                             std::shared_ptr<Sprite> sprite = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite ? std::move(sprite) : Solid(Color::White()));
    renderer.SetSortingOrder(order);
    return renderer;
  }
  SortingGroup& MakeGroup(const std::string& name, int order, Transform* parent = nullptr) {
    auto& group = GameObject::Create(name, parent).AddComponent<SortingGroup>();
    group.SetSortingOrder(order);
    return group;
  }
  Camera& MakeCamera(Vector3 position, float size) {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.transform().SetLocalPosition(position);
    camera.SetOrthographicSize(size);
    camera.SyncCanvasCamera();
    return camera;
  }

  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (SpriteRenderer* r : layer.DrawOrder()) names.push_back(r->gameObject().Name());
    return names;
  }

  // Draws one frame and reads it back; (x, y) of the picture have their origin top-left.
  render_test::Picture Frame() {
    gui.SetRenderer(renderer.get());
    engine.RunFrame();
    const auto file = dir / "frame.png";
    EXPECT_TRUE(renderer->SaveScreenshot(file));
    return render_test::Picture(file);
  }
  // The picture pixel under a world point, as the GuiSystem's camera sees it.
  render_test::Rgba At(const render_test::Picture& picture, Vector2 world) const {
    const Vector2 screen = gui.WorldToScreen(world);
    return picture.At(static_cast<int>(screen.x), picture.Height() - 1 - static_cast<int>(screen.y));
  }

  render_test::TempDir dir;
  app::Engine engine;
  World world;
  gui::GuiSystem gui;
  SpriteLayer layer;
  platform::TrackedPtr<render::Renderer> renderer;
};

}  // namespace sprite_test
