#pragma once
// A headless 1080x1920 engine with a World, an input queue, a GuiSystem and the TouchInput under
// test, plus a main camera that maps 100 screen pixels to one world unit with the screen centre on
// the world origin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/input/input_queue.h"
#include "platform/scene/camera.h"
#include "platform/scene/core.h"
#include "platform/touch/touch_input.h"

namespace platform::touch::testing {

using input::PointerEvent;
using scene::GameObject;

class TouchFixture : public ::testing::Test {
 protected:
  static constexpr Vector2 kCentre{540.0f, 960.0f};

  TouchFixture()
      : engine(std::make_shared<app::ManualClock>(), app::EngineConfig::Headless(1080, 1920)),
        queue(engine),
        world(engine),
        gui(engine, &queue),
        touch(engine, queue) {
    world.SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow);
    auto& camera = GameObject::Create("Main Camera").AddComponent<scene::Camera>();
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetOrthographicSize(9.6f);
  }

  // One frame in which the given pointer events happen.
  void Frame(std::vector<PointerEvent> events = {}) {
    for (const PointerEvent& event : events) queue.Push(event);
    engine.RunFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Tap(Vector2 screen, int finger = 0) {
    Frame({{PointerEvent::Down, finger, screen}});
    Frame({{PointerEvent::Up, finger, screen}});
  }

  // A 100x100 px UI image centred on the screen centre, which blocks taps when it is a raycast target.
  gui::Image& MakeUiBlock(bool raycastTarget = true) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<gui::Canvas>();
    GameObject& node = GameObject::Create("Block", &canvas.transform());
    node.AddComponent<gui::RectTransform>().SetSizeDelta({100.0f, 100.0f});
    gui::Image& image = node.AddComponent<gui::Image>();
    image.SetRaycastTarget(raycastTarget);
    gui.Layout();
    return image;
  }

  app::Engine engine;
  input::InputQueue queue;
  scene::World world;
  gui::GuiSystem gui;
  TouchInput touch;
};

}  // namespace platform::touch::testing
