#include "game/economy/ads/ad_load_retry.h"

#include <algorithm>
#include <cmath>

#include "game/core/class_extensions.h"

namespace game {

AdLoadRetry::AdLoadRetry(std::shared_ptr<IDelayedCallService> delayedCallService)
    : _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)) {}

float AdLoadRetry::DelaySeconds(int retryAttempt) {
  return std::pow(2.0f, static_cast<float>(std::min(kMaxExponent, retryAttempt)));
}

void AdLoadRetry::ScheduleAfterFailure(std::function<void()> load) {
  ++_state->retryAttempt;
  if (_state->pending) return;
  _state->pending = true;
  // The state, not this object, goes with the call: the flag is cleared even if the owner is gone.
  _delayedCallService->DelayedCallAsync(DelaySeconds(_state->retryAttempt),
                                        [state = _state, load = std::move(load)] {
                                          state->pending = false;
                                          if (load) load();
                                        });
}

}  // namespace game
