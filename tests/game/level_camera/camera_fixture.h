#pragma once
// The engine layers on a manual clock with a main camera at 100 px per world unit on a 1080x1920
// screen (size 9.6, centred on the origin, z -10), its CameraController, and fingers and wheel
// notches pushed through the input queue as the mouse and touch screen would.
#include <gtest/gtest.h>

#include <memory>

#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_shape.h"
#include "platform/app/time.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/camera.h"
#include "platform/scene/core.h"
#include "tests/support/engine_layers.h"

namespace game::camera_test {

using platform::Rect;
using platform::Vector2;
using platform::Vector3;
using platform::input::PointerEvent;

class CameraFixture : public ::testing::Test {
 protected:
  CameraFixture() {
    layers.Engine().SetScreenSize(1080, 1920);
    auto& object = platform::scene::GameObject::Create("Main Camera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &object.AddComponent<platform::scene::Camera>();
    camera->SetOrthographicSize(9.6f);
    controller = &CameraController::Ensure();
  }
  ~CameraFixture() override { platform::app::Time::SetTimeScale(1.0f); }

  // A picture of the given size centred on the origin, without a bottom panel.
  static std::shared_ptr<LevelShape> Shape(float width, float height) {
    return std::make_shared<LevelShape>(Vector3{width, height, 0.0f},
                                        Rect(-width * 0.5f, -height * 0.5f, width, height));
  }

  Vector2 CameraXY() const {
    const Vector3 p = camera->transform().Position();
    return {p.x, p.y};
  }

  void Down(int finger, Vector2 screen) { layers.Input().Push({PointerEvent::Down, finger, screen}); }
  void Move(int finger, Vector2 screen) { layers.Input().Push({PointerEvent::Move, finger, screen}); }
  void Up(int finger, Vector2 screen) { layers.Input().Push({PointerEvent::Up, finger, screen}); }
  void Wheel(Vector2 screen, float notches) {
    layers.Input().Push({PointerEvent::Wheel, 0, screen, notches});
  }
  void Step(int frames = 1) { layers.Step(frames); }

  testing_support::EngineLayers layers;
  platform::scene::Camera* camera = nullptr;
  CameraController* controller = nullptr;
};

}  // namespace game::camera_test
