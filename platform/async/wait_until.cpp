#include "platform/async/wait_until.h"

#include "platform/async/runtime.h"
#include "platform/base/exceptions.h"

namespace platform::async {

namespace {

class UntilWaiter final : public detail::PhaseWaiter {
 public:
  UntilWaiter(detail::WaitList& list, std::function<bool()>& predicate, bool expected, CancellationToken token)
      : PhaseWaiter(list, std::move(token)), _predicate(predicate), _expected(expected) {}

 protected:
  // WaitWhile passes expected as false: a predicate returning true gives true == false, so the
  // wait goes on until it returns false.
  bool Poll() override { return _predicate() == _expected; }

 private:
  std::function<bool()>& _predicate;  // owned by the waiting frame, which outlives this waiter
  bool _expected;
};

// Safe as a reference: the list is the Runtime's, which destroys every waiting frame before its lists.
Task<void> WaitFor(detail::WaitList& list, std::function<bool()> predicate, bool expected, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (predicate() == expected) co_return;
  UntilWaiter waiter(list, predicate, expected, std::move(token));
  co_await waiter;
}

}  // namespace

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  if (!predicate) throw ArgumentNullException("predicate");
  return WaitFor(detail::RequireRuntime("WaitUntil").UpdateWaiters(), std::move(predicate), true, std::move(token));
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  if (!predicate) throw ArgumentNullException("predicate");
  return WaitFor(detail::RequireRuntime("WaitWhile").UpdateWaiters(), std::move(predicate), false, std::move(token));
}

}  // namespace platform::async
