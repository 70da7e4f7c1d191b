#include "game/core/device/delayed_call_service.h"

#include <cmath>

#include "game/core/class_extensions.h"
#include "game/core/time/threading_utils.h"
#include "platform/app/log.h"
#include "platform/async/delay.h"

namespace game {

namespace {

// A free coroutine: its frame holds its own copies of the delay and the callback, so nothing of the
// service is touched after the wait.
platform::async::Task<void> CallAfter(double delay, std::function<void()> callback,
                                      platform::async::CancellationToken token) {
  co_await platform::async::Delay(delay, platform::async::TimeKind::Scaled, token);
  const std::function<void()> run = std::move(callback);
  run();
}

}  // namespace

void DelayedCallService::DelayedCallAsync(float delay, std::function<void()> callback) {
  ClassExtensions::ThrowIfNull(callback);
  if (std::isnan(delay)) {
    platform::Log::Warning("[DelayedCallService] The delay is not a number; the call waits 0 s");
    delay = 0.0f;
  }
  // The quit token ends the wait with a cancellation that nobody observes, so the callback never runs.
  CallAfter(delay, std::move(callback), ThreadingUtils::QuitToken()).Forget();
}

}  // namespace game
