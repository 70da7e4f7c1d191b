#pragma once
// AdLoadRetry: the back-off of a full-screen placement after failed loads: 2, 4, 8, 16, 32, then 64 s of
// scaled game time for ever; a successful load starts it over.
//
//   _retry.Reset();                                                     // loaded
//   _retry.ScheduleAfterFailure(platform::BindWeak(this, &MediationRewarded::Load));   // load failed
//
// At most one retry is pending per placement: a failure while one waits (a load a show asked for)
// counts as an attempt but starts no second chain.
#include <functional>
#include <memory>

#include "game/core/device/i_delayed_call_service.h"

namespace game {

class AdLoadRetry {
 public:
  static constexpr int kMaxExponent = 6;

  explicit AdLoadRetry(std::shared_ptr<IDelayedCallService> delayedCallService);

  void Reset() { _state->retryAttempt = 0; }
  void ScheduleAfterFailure(std::function<void()> load);

  int RetryAttempt() const { return _state->retryAttempt; }
  bool IsPending() const { return _state->pending; }
  // The wait after the failure number `retryAttempt` (counted from 1).
  static float DelaySeconds(int retryAttempt);

 private:
  struct State {
    int retryAttempt = 0;
    bool pending = false;
  };
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace game
