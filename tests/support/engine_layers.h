#pragma once
// The engine and its layers on a manual clock, with the start scene (0) and "Game" (1) registered and
// the start scene loaded: enough to run game services without the container.
//
//   EngineLayers layers;
//   layers.Step(10);                  // ten frames of 1/60 s
//   layers.StepUntil([&] { return done; });
#include <functional>
#include <memory>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_queue.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_system.h"

namespace testing_support {

class EngineLayers {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineLayers();
  ~EngineLayers();

  void Step(int frames = 1);
  // Steps until the predicate holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1200);

  platform::app::ManualClock& Clock() { return *_clock; }
  platform::app::Engine& Engine() { return *_engine; }
  platform::input::InputQueue& Input() { return *_input; }
  platform::scene::World& World() { return *_world; }

 private:
  std::shared_ptr<platform::app::ManualClock> _clock;
  std::unique_ptr<platform::app::Engine> _engine;
  std::unique_ptr<platform::async::Runtime> _runtime;
  std::unique_ptr<platform::tween::TweenSystem> _tweens;
  std::unique_ptr<platform::input::InputQueue> _input;
  std::unique_ptr<platform::gui::GuiSystem> _gui;
  std::unique_ptr<platform::scene::World> _world;
};

}  // namespace testing_support
