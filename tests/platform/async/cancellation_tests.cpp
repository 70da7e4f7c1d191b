/*
 * Pins down how a CancellationTokenSource, its tokens and their registrations behave, first alone,
 * then linked to parent sources, then awaited by coroutines. A token's Register hands a callback
 * to the source's shared state, and Cancel runs the registered callbacks synchronously before it
 * returns. The await tests at the end rest on the same path: cancelling resumes a waiting
 * coroutine from inside Cancel, with an exception at its co_await. A shared trace of strings
 * records the order of events, so most expectations compare whole sequences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using Trace = std::vector<std::string>;

TEST(CancellationTest, CancelRunsCallbacksInRegistrationOrderBeforeItReturnsAndOnlyOnce) {
  CancellationTokenSource source;
  Trace trace;
  auto a = source.Token().Register([&] { trace.push_back("a"); });
  auto b = source.Token().Register([&] { trace.push_back("b"); });
  EXPECT_TRUE(a.IsRegistered());

  // Both callbacks run inside this call, which puts "returned" after them; the second Cancel finds
  // the source already cancelled and adds nothing to the trace.
  source.Cancel();
  trace.push_back("returned");
  source.Cancel();

  EXPECT_EQ(trace, (Trace{"a", "b", "returned"}));
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(source.Token().IsCancellationRequested());
  EXPECT_FALSE(a.IsRegistered());
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  int runs = 0;
  // Cancellation has already happened, so the callback runs inside Register and the registration
  // comes back with nothing to undo.
  CancellationRegistration registration = source.Token().Register([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(registration.IsRegistered());
}

// A registration owns its callback: leaving scope, Dispose and being assigned over each drop it.
// Moving hands the ownership on, so "moved" still runs, once, through movedTo.
TEST(CancellationTest, ADestroyedDisposedOrReplacedRegistrationNeverRuns) {
  CancellationTokenSource source;
  Trace trace;
  { auto destroyed = source.Token().Register([&] { trace.push_back("destroyed"); }); }
  auto disposed = source.Token().Register([&] { trace.push_back("disposed"); });
  disposed.Dispose();
  auto replaced = source.Token().Register([&] { trace.push_back("replaced"); });
  // The new callback is registered before the assignment drops the old one, so for a moment both
  // are present; by the time of Cancel just "replacement" is left.
  replaced = source.Token().Register([&] { trace.push_back("replacement"); });
  auto movedFrom = source.Token().Register([&] { trace.push_back("moved"); });
  CancellationRegistration movedTo = std::move(movedFrom);

  source.Cancel();
  EXPECT_EQ(trace, (Trace{"replacement", "moved"}));
}

TEST(CancellationTest, CallbackMayDisposeOthersAndRegisterNewOnesWhileCancelRuns) {
  CancellationTokenSource source;
  Trace trace;
  // Declared ahead of the first callback, which captures it by reference, and filled in afterwards
  // so that it is registered second. The optional lets that callback destroy it in the middle of
  // Cancel.
  std::optional<CancellationRegistration> later;
  CancellationRegistration added;
  auto first = source.Token().Register([&] {
    trace.push_back("first");
    // This callback is next in line when it is dropped, so Cancel must notice removals made while
    // it is working through the list.
    later.reset();
    // Cancellation is already requested here, so the callback runs within Register and "added"
    // directly follows "first".
    added = source.Token().Register([&] { trace.push_back("added"); });
  });
  later = source.Token().Register([&] { trace.push_back("later"); });

  source.Cancel();
  EXPECT_EQ(trace, (Trace{"first", "added"}));
}

// With a and c throwing and b between them, the trace shows that Cancel carried on after a's
// exception, and the message shows that a's exception, not c's, is the one passed to the caller.
TEST(CancellationTest, ThrowingCallbackDoesNotStopTheOthersAndCancelRethrowsTheFirst) {
  CancellationTokenSource source;
  Trace trace;
  auto a = source.Token().Register([] { throw std::runtime_error("first"); });
  auto b = source.Token().Register([&] { trace.push_back("b"); });
  auto c = source.Token().Register([] { throw std::runtime_error("second"); });
  try {
    source.Cancel();
    FAIL() << "Cancel swallowed the callback's exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }
  EXPECT_EQ(trace, (Trace{"b"}));
}

TEST(CancellationTest, TheNoneTokenIsNeverCancelledAndNeverRunsCallbacks) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  bool ran = false;
  // Nothing can ever cancel this token, so Register keeps no callback and returns an empty
  // registration.
  auto registration = none.Register([&] { ran = true; });
  EXPECT_FALSE(registration.IsRegistered());
  EXPECT_FALSE(ran);
  EXPECT_TRUE(CancellationTokenSource().Token().CanBeCanceled());
}

TEST(CancellationTest, ThrowIfCancellationRequestedThrowsOperationCanceled) {
  CancellationTokenSource source;
  EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
  source.Cancel();
  EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTest, CopiesOfASourceShareOneState) {
  CancellationTokenSource source;
  CancellationTokenSource copy = source;
  // Copying a source copies a handle, not the state: cancelling through either one is seen by
  // both, and their tokens compare equal.
  copy.Cancel();
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(source.Token() == copy.Token());
}

TEST(CancellationTest, UsingASourceAfterDisposeIsAProgrammingError) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  bool ran = false;
  auto registration = token.Register([&] { ran = true; });
  // Dispose is not a cancel: the callback doesn't run, and the token taken earlier can still be
  // queried and reports no cancellation. Cancel and Token on the source itself now throw.
  source.Dispose();
  EXPECT_TRUE(source.IsDisposed());
  EXPECT_THROW(source.Cancel(), InvalidOperationException);
  EXPECT_THROW((void)source.Token(), InvalidOperationException);
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_FALSE(ran);
}

// Linked sources: which cancellations reach the linked source.
struct LinkCase {
  const char* name;
  // Applies to the second parent, and happens before CreateLinked is called.
  bool cancelParentBeforeLink;
  int cancelParent;  // 0 or 1: which parent to cancel after linking; -1 none
  bool cancelLinked;
  bool disposeLinkedFirst;
  bool expectLinkedCancelled;
  // When false the parents are not checked at all; it does not claim that they were cancelled.
  bool expectParentsUntouched;
};

class LinkedSourceTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedSourceTest, LinkedSourceFollowsItsParentsButNeverTheOtherWay) {
  const LinkCase& c = GetParam();
  CancellationTokenSource first;
  CancellationTokenSource second;
  // Linking to a parent that is already cancelled must give a source that starts out cancelled, as
  // no later event would tell it.
  if (c.cancelParentBeforeLink) second.Cancel();
  auto linked = CancellationTokenSource::CreateLinked({first.Token(), second.Token()});
  // Must come before the parent cancels below, since the case is about a disposed source ignoring
  // them. Its state may still be read: the expectation further down calls IsCancellationRequested
  // on it.
  if (c.disposeLinkedFirst) linked.Dispose();
  if (c.cancelParent == 0) first.Cancel();
  if (c.cancelParent == 1) second.Cancel();
  if (c.cancelLinked) linked.Cancel();

  EXPECT_EQ(linked.IsCancellationRequested(), c.expectLinkedCancelled);
  if (c.expectParentsUntouched) {
    EXPECT_FALSE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
  }
}

// Values follow LinkCase's field order. "LinkedCancelledAlone" has -1 and then true: no parent is
// cancelled, the linked source is, and both parents must stay untouched.
// "DisposedLinkedIgnoresParents" disposes the linked source, cancels parent 0 and expects the
// linked source to stay uncancelled.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedSourceTest,
    ::testing::Values(LinkCase{"ParentAlreadyCancelled", true, -1, false, false, true, false},
                      LinkCase{"FirstParentCancelledLater", false, 0, false, false, true, false},
                      LinkCase{"SecondParentCancelledLater", false, 1, false, false, true, false},
                      LinkCase{"NoParentCancelled", false, -1, false, false, false, true},
                      LinkCase{"LinkedCancelledAlone", false, -1, true, false, true, true},
                      LinkCase{"DisposedLinkedIgnoresParents", false, 0, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The linked source dies at the end of the inner block, so the parent's Cancel must not call into
// it.
TEST(CancellationTest, ADroppedLinkedSourceLeavesNothingBehindOnItsParent) {
  CancellationTokenSource parent;
  { auto linked = CancellationTokenSource::CreateLinked({parent.Token()}); }
  EXPECT_NO_THROW(parent.Cancel());
}

// Awaits and cancellation.

Task<void> TraceNextFrame(Trace& trace, CancellationToken token) {
  try {
    // Cancellation surfaces here as an exception. Catching it means the task itself ends normally,
    // and the trace tells which way the wait ended.
    co_await NextFrame(token);
    trace.push_back("resumed");
  } catch (const OperationCanceledException&) {
    trace.push_back("cancelled");
  }
}

using CancelAwaitTest = AsyncTest;

TEST_F(CancelAwaitTest, AwaitWithAnAlreadyCancelledTokenThrowsWithoutSuspending) {
  CancellationTokenSource source;
  source.Cancel();
  // The returned task is cancelled already, with no frame run; a coroutine awaiting such a task
  // reaches its catch block before the call that started it returns.
  Task<void> wait = NextFrame(source.Token());
  EXPECT_TRUE(wait.IsCanceled());

  Trace trace;
  Task<void> task = TraceNextFrame(trace, source.Token());
  EXPECT_EQ(trace, (Trace{"cancelled"}));
}

TEST_F(CancelAwaitTest, WaitingCoroutineIsResumedFromInsideCancel) {
  CancellationTokenSource source;
  Trace trace;
  Task<void> task = TraceNextFrame(trace, source.Token());
  trace.push_back("cancel");
  // The coroutine's catch block runs inside this call, so "cancelled" lands between the two marks.
  source.Cancel();
  trace.push_back("cancel returned");
  EXPECT_EQ(trace, (Trace{"cancel", "cancelled", "cancel returned"}));

  // Two more frames would expose an entry left behind in the frame loop's list of waiters.
  Step(2);
  EXPECT_EQ(trace.size(), 3u) << "a cancelled wait must not resume again on a later frame";
  EXPECT_EQ(runtime->LiveTaskCount(), 0u);
}

TEST_F(CancelAwaitTest, CancellingAfterTheWaitEndedChangesNothing) {
  CancellationTokenSource source;
  Trace trace;
  Task<void> task = TraceNextFrame(trace, source.Token());
  // The wait ends in this frame, so the Cancel that follows has nothing left to interrupt.
  Step();
  source.Cancel();
  EXPECT_EQ(trace, (Trace{"resumed"}));
}

}  // namespace
}  // namespace platform::async::testing
