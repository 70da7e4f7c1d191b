/*
 * Sets up a world with two empty scenes, loads the first, and lets tests advance the engine by
 * frames.
 */
#include "tests/support/engine_layers.h"

namespace testing_support {

EngineLayers::EngineLayers() {
  World().RegisterScene(0, "Start", [](platform::scene::Scene&) {});
  World().RegisterScene(1, "Game", [](platform::scene::Scene&) {});
  World().LoadScene(0);
}

void EngineLayers::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine().RunFrame();
}

// The predicate is checked before each frame and once after the last, so a condition met by the
// final frame still counts.
bool EngineLayers::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Engine().RunFrame();
  }
  return predicate();
}

}  // namespace testing_support
