#pragma once
// The engine layers on a manual clock (async runtime included, for the block wait), the finger
// layer, a main camera at 100 px per world unit on a 1080x1920 screen centred on the origin, and
// level items that are discs of radius 0.5.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/level/items/selectable_item.h"
#include "platform/app/time.h"
#include "platform/input/pointer_event.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/scene/camera.h"
#include "platform/scene/core.h"
#include "platform/touch/selectable.h"
#include "platform/touch/touch_input.h"
#include "tests/support/engine_layers.h"

namespace game::touch_test {

using platform::Vector2;
using platform::Vector3;
using platform::input::PointerEvent;
using platform::scene::GameObject;

class DiscItem : public SelectableItem {
 public:
  platform::physics::Collider2D* Collider2D() const override {
    return gameObject().GetComponent<platform::physics::CircleCollider2D>();
  }
};

class TouchFixture : public ::testing::Test {
 protected:
  TouchFixture() : touch(layers.Touch()) {
    layers.Engine().SetScreenSize(1080, 1920);
    auto& camera = GameObject::Create("Main Camera").AddComponent<platform::scene::Camera>();
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetOrthographicSize(9.6f);
  }
  ~TouchFixture() override { platform::app::Time::SetTimeScale(1.0f); }

  DiscItem& MakeItem(const std::string& name, Vector2 world) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition({world.x, world.y, 0.0f});
    object.AddComponent<platform::physics::CircleCollider2D>();
    object.AddComponent<platform::touch::Selectable>();
    return object.AddComponent<DiscItem>();
  }

  static Vector2 ScreenOf(Vector2 world) { return Vector2{540.0f, 960.0f} + world * 100.0f; }

  // A tap at a world point: down on one frame, up on the next.
  void TapAt(Vector2 world) {
    layers.Input().Push({PointerEvent::Down, 0, ScreenOf(world)});
    layers.Step();
    layers.Input().Push({PointerEvent::Up, 0, ScreenOf(world)});
    layers.Step();
  }

  // Engine time (scaled seconds since start) as the logics read it.
  static void SetEngineTime(double seconds) { platform::app::Time::Mutable().time = seconds; }
  static void StepSeconds(testing_support::EngineLayers& layers, double seconds) {
    layers.Step(static_cast<int>(seconds * 60.0 + 0.5));
  }

  testing_support::EngineLayers layers;
  platform::touch::TouchInput& touch;
};

}  // namespace game::touch_test
