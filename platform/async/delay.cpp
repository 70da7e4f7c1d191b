#include "platform/async/delay.h"

#include <cmath>
#include <cstdint>

#include "platform/app/time.h"
#include "platform/async/runtime.h"

namespace platform::async {

namespace {

using platform::app::Time;

// Frame lengths are floats; without a little slack, sixty frames of 1/60 s may fall a hair short
// of one second and cost a whole extra frame.
constexpr double kSlackSeconds = 1e-6;

class DelayWaiter final : public detail::PhaseWaiter {
 public:
  DelayWaiter(detail::WaitList& list, double seconds, TimeKind kind, CancellationToken token)
      : PhaseWaiter(list, std::move(token)),
        _seconds(seconds),
        _kind(kind),
        _startFrame(Time::FrameCount()),
        _startRealtime(Time::RealtimeSinceStartup()) {}

 protected:
  bool Poll() override {
    if (Time::FrameCount() == _startFrame) return false;
    switch (_kind) {
      case TimeKind::Scaled: _elapsed += Time::DeltaTime(); break;
      case TimeKind::Unscaled: _elapsed += Time::UnscaledDeltaTime(); break;
      case TimeKind::Realtime: _elapsed = Time::RealtimeSinceStartup() - _startRealtime; break;
    }
    return _elapsed + kSlackSeconds >= _seconds;
  }

 private:
  double _seconds;
  TimeKind _kind;
  int64_t _startFrame;
  double _startRealtime;
  double _elapsed = 0.0;
};

// Safe as a reference: the list is the Runtime's, which destroys every waiting frame before its lists.
Task<void> WaitDelay(detail::WaitList& list, double seconds, TimeKind kind, CancellationToken token) {
  DelayWaiter waiter(list, seconds, kind, std::move(token));
  co_await waiter;
}

}  // namespace

Task<void> Delay(double seconds, TimeKind kind, CancellationToken token) {
  // A remaining time computed from two clock readings may come out negative or not a number.
  if (!(seconds > 0.0)) seconds = 0.0;
  return WaitDelay(detail::RequireRuntime("Delay").UpdateWaiters(), seconds, kind, std::move(token));
}

}  // namespace platform::async
