#pragma once
// The engine and its layers on a manual clock, with the start scene (0) and "Game" (1) registered and
// the start scene loaded: enough to run game services without the container.
//
//   EngineLayers layers;
//   layers.Step(10);                  // ten frames of 1/60 s
//   layers.StepUntil([&] { return done; });
#include <functional>
#include <memory>

#include "platform/host/engine_stack.h"

namespace testing_support {

class EngineLayers {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineLayers();

  void Step(int frames = 1);
  // Steps until the predicate holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1200);

  platform::app::ManualClock& Clock() { return *_stack.ManualClock(); }
  platform::app::Engine& Engine() { return _stack.Engine(); }
  platform::input::InputQueue& Input() { return _stack.Input(); }
  platform::scene::World& World() { return _stack.World(); }
  platform::touch::TouchInput& Touch() { return _stack.Touch(); }

 private:
  platform::host::EngineStack _stack{{.headless = true, .windowTitle = "", .clock = nullptr, .contentDir = HIDEAWAY_CONTENT_DIR}};
};

}  // namespace testing_support
