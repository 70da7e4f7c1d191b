#pragma once
// Timed waits on the frame loop.
//
//   co_await Delay(0.66);                                   // scaled game time
//   co_await Delay(5.0, TimeKind::Unscaled, token);         // ignores the time scale
//   co_await Delay(60.0, TimeKind::Realtime, QuitToken());  // wall time, even across long frames
//
// - Scaled adds up Time::DeltaTime() of each frame: a time scale of 0, or the window without focus,
//   freezes it. Unscaled adds up Time::UnscaledDeltaTime(). Realtime compares
//   Time::RealtimeSinceStartup() with the moment of the await, so real time that passes with no
//   frame counts, and the delay is due on the next frame.
// - The frame of the await itself never counts; the first frame after it does. So Delay(0), or a
//   negative delay, still waits for the next frame.
// - Delays are checked in the Update phase and resume there.
// - A cancelled token (before or during the wait) makes the co_await throw OperationCanceledException.
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::async {

enum class TimeKind {
  Scaled,    // game time: Time::DeltaTime()
  Unscaled,  // frame time regardless of time scale and focus
  Realtime,  // the clock itself
};

Task<void> Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
inline Task<void> Delay(double seconds, CancellationToken token) {
  return Delay(seconds, TimeKind::Scaled, std::move(token));
}

}  // namespace platform::async
