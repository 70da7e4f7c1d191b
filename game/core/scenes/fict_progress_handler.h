#pragma once
#include "game/core/scenes/i_progress_handler.h"

namespace game {

// Simulated progress for switches that load nothing. It advances only when asked whether it is
// done: one step of the last frame's scaled duration x speed percent, so asking once per frame
// fills it in 1 / 0.69 = 1.45 s of game time, and a time scale of 0 holds it.
class FictProgressHandler final : public IProgressHandler {
 public:
  static constexpr float kDefaultSpeed = 69.0f;

  bool IsDone() override;
  float GetProgress() override { return progress; }

  float speed = kDefaultSpeed;  // percent per second
  float progress = 0.0f;
};

}  // namespace game
