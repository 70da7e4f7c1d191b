#include "platform/async/frame.h"

#include <cstdint>

#include "platform/app/time.h"
#include "platform/async/runtime.h"

namespace platform::async {

namespace {

// Created while the frame count is 7, it stays waiting if polled in that frame, since 7 > 7 is
// false, and is due at 8.
class FrameWaiter final : public detail::PhaseWaiter {
 public:
  FrameWaiter(detail::WaitList& list, CancellationToken token)
      : PhaseWaiter(list, std::move(token)), _startFrame(platform::app::Time::FrameCount()) {}

 protected:
  bool Poll() override { return platform::app::Time::FrameCount() > _startFrame; }

 private:
  int64_t _startFrame;
};

// The list only runs waiters that were there when its run began, which is all this needs.
class LateUpdateWaiter final : public detail::PhaseWaiter {
 public:
  using PhaseWaiter::PhaseWaiter;

 protected:
  bool Poll() override { return true; }
};

// Safe as a reference: the list is the Runtime's, which destroys every waiting frame before its lists.
Task<void> WaitNextFrame(detail::WaitList& list, CancellationToken token) {
  FrameWaiter waiter(list, std::move(token));
  co_await waiter;
}

Task<void> WaitNextLateUpdate(detail::WaitList& list, CancellationToken token) {
  LateUpdateWaiter waiter(list, std::move(token));
  co_await waiter;
}

}  // namespace

Task<void> NextFrame(CancellationToken token) {
  return WaitNextFrame(detail::RequireRuntime("NextFrame").UpdateWaiters(), std::move(token));
}

Task<void> NextLateUpdate(CancellationToken token) {
  return WaitNextLateUpdate(detail::RequireRuntime("NextLateUpdate").LateUpdateWaiters(), std::move(token));
}

}  // namespace platform::async
