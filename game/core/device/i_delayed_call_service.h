#pragma once
// IDelayedCallService: run a callback after some seconds of game time.
//
//   delayedCalls->DelayedCallAsync(1.5f, [weak = Ref<View>(view)] { if (weak) weak->Retry(); });
//
// The call returns at once; the callback runs in the frame update once `delay` seconds of scaled
// time have passed (never inside the call, even for 0), and never after the process quit token is
// cancelled. Calls are independent; none can be cancelled alone. The callback may outlive its
// caller, so it captures weak handles, never a raw `this`.
#include <functional>

namespace game {

class IDelayedCallService {
 public:
  virtual ~IDelayedCallService() = default;
  virtual void DelayedCallAsync(float delay, std::function<void()> callback) = 0;
};

}  // namespace game
