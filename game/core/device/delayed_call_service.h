#pragma once
// DelayedCallService: IDelayedCallService on the frame loop's scaled delays, bound to
// ThreadingUtils::QuitToken(). A time scale of 0 (or a window without focus) holds every pending
// call. The service keeps no state, so a pending call does not depend on the service living.
#include <functional>

#include "game/core/device/i_delayed_call_service.h"

namespace game {

class DelayedCallService final : public IDelayedCallService {
 public:
  // A missing callback is a programming error (ArgumentNullException naming its type); a delay that is
  // not a number is logged and taken as 0.
  void DelayedCallAsync(float delay, std::function<void()> callback) override;
};

}  // namespace game
