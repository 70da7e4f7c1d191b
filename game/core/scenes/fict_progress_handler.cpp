/*
 * Fills a progress value from frame time, with the polling of IsDone as its only clock.
 */
#include "game/core/scenes/fict_progress_handler.h"

#include <algorithm>

#include "platform/app/time.h"

namespace game {

bool FictProgressHandler::IsDone() {
  // At speed 69 a frame of 0.02 s adds 0.02 * 69 * 0.01 = 0.0138.
  progress += platform::app::Time::DeltaTime() * speed * 0.01f;
  progress = std::clamp(progress, 0.0f, 1.0f);
  // The exact comparison works because clamp returns its upper bound, exactly 1.0f, once the sum
  // passes it.
  return progress == 1.0f;
}

}  // namespace game
