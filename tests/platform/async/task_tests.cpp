/*
 * Pins down how a coroutine Task starts, suspends, completes and reports its ending. Small
 * coroutines at the top produce a chosen ending, held back either by NextFrame(), which Step()
 * releases, or by a TaskCompletionSource that the test sets itself. The tests then read the task's
 * state, its Result(), a Trace of events or the captured log. A parameterised test covers which
 * escaping exceptions are logged, and the two last tests run without the fixture and so without a
 * runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using Trace = std::vector<std::string>;

// The trace is taken by reference, so the vector must outlive the coroutine, even when its handle
// is dropped or forgotten.
Task<void> TraceAroundNextFrame(Trace& trace) {
  trace.push_back("before");
  co_await NextFrame();
  trace.push_back("after");
}

// The source is a by-value parameter, so it is moved into the coroutine frame and stays alive
// while the await is suspended.
Task<int> ValueOf(Task<int> source) { co_return co_await std::move(source) + 1; }

Task<void> Fail(std::string message) {
  throw std::runtime_error(message);
  // Never reached, but this co_return is what makes the function a coroutine. Without it the throw
  // would leave the call itself instead of being stored in the returned task.
  co_return;
}

Task<void> FailAfter(Task<void> wait, std::string message) {
  co_await std::move(wait);
  throw std::runtime_error(message);
}

Task<void> CancelledAfter(Task<void> wait) {
  co_await std::move(wait);
  throw OperationCanceledException();
}

Task<void> HoldCountedUntil(Task<void> wait) {
  // Lives in the coroutine frame across the suspension, so Counted::alive shows whether that
  // frame's locals still exist.
  Counted local;
  co_await std::move(wait);
}

using TaskTest = AsyncTest;

TEST_F(TaskTest, StartsAtOnceAndRunsInsideTheCallUpToItsFirstSuspension) {
  Trace trace;
  Task<void> task = TraceAroundNextFrame(trace);
  EXPECT_EQ(trace, (Trace{"before"}));
  EXPECT_FALSE(task.IsCompleted());

  Step();
  EXPECT_EQ(trace, (Trace{"before", "after"}));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, TaskWithNoSuspensionIsCompleteWhenTheCallReturns) {
  // The source is already complete, so the co_await does not suspend and the whole body runs
  // inside the call: 41 + 1 = 42.
  Task<int> task = ValueOf(Task<int>::FromResult(41));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaiterResumesInlineAtTheMomentTheAwaitedTaskCompletes) {
  Trace trace;
  TaskCompletionSource<int> source;
  // A lambda coroutine keeps its captures in the lambda object, not in the frame. The lambda is
  // therefore a named local that outlives the task, while the inner task is passed as a parameter
  // so that the frame owns it.
  auto awaiter = [&trace](Task<int> inner) -> Task<void> {
    const int value = co_await std::move(inner);
    trace.push_back("resumed with " + std::to_string(value));
  };
  Task<void> outer = awaiter(ValueOf(source.GetTask()));

  trace.push_back("set begins");
  // Two coroutines run within this call: ValueOf resumes with 6 and returns 7, then the awaiter
  // resumes with 7. Their entry must therefore land between the two pushed around the call; a
  // resumption queued for the next frame would be missing from the trace.
  source.SetResult(6);
  trace.push_back("set returned");

  EXPECT_EQ(trace, (Trace{"set begins", "resumed with 7", "set returned"}));
  EXPECT_TRUE(outer.IsCompleted());
}

TEST_F(TaskTest, ExceptionOfAnAwaitedTaskIsRethrownAtTheCoAwait) {
  std::string caught;
  auto catcher = [&caught]() -> Task<void> {
    try {
      co_await FailAfter(NextFrame(), "broken level");
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
  };
  Task<void> task = catcher();
  Step();
  EXPECT_EQ(caught, "broken level");
  // The exception was caught inside the coroutine, so the outer task succeeds although the one it
  // awaited faulted.
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ResultThrowsBeforeCompletionAndRethrowsAfterAFault) {
  TaskCompletionSource<int> source;
  Task<int> pending = source.GetTask();
  // Result() does not block until a value arrives; asking a pending task is an error in the
  // caller.
  EXPECT_THROW(pending.Result(), InvalidOperationException);

  Task<void> faulted = Fail("no content");
  ASSERT_TRUE(faulted.IsCompleted());
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_FALSE(faulted.IsCanceled());
  EXPECT_THROW(faulted.Result(), std::runtime_error);

  // A default-constructed task refers to no coroutine. Asking for its result gives the same
  // exception type as asking too early.
  Task<void> empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_THROW(empty.Result(), InvalidOperationException);
}

TEST_F(TaskTest, CancellationIsReportedAsCanceledNotFaulted) {
  // The awaited task is already complete, so OperationCanceledException is thrown within the call.
  // That exception type alone sets this ending apart from a fault, and Result() still throws it.
  Task<void> task = CancelledAfter(Task<void>::Completed());
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_FALSE(task.IsCompletedSuccessfully());
  EXPECT_THROW(task.Result(), OperationCanceledException);
}

TEST_F(TaskTest, AwaitingAnEmptyTaskOrAnAlreadyAwaitedTaskThrows) {
  TaskCompletionSource<int> source;
  Task<int> shared = source.GetTask();
  // Takes the task by reference so that two coroutines can try to await the same handle, which
  // passing by value would rule out.
  auto awaitRef = [](Task<int>& task) -> Task<void> { co_await task; };

  Task<void> first = awaitRef(shared);
  // A task accepts one awaiter. The second co_await throws inside its own coroutine, so the error
  // shows up as a fault of that task and not at this call.
  Task<void> second = awaitRef(shared);
  EXPECT_FALSE(first.IsCompleted());
  ASSERT_TRUE(second.IsFaulted());
  EXPECT_THROW(second.Result(), InvalidOperationException);

  // Moving leaves shared empty, which the third await reports. The first coroutine is already
  // waiting and is not disturbed by the move: it still completes once the source is set.
  Task<int> moved = std::move(shared);
  Task<void> third = awaitRef(shared);
  ASSERT_TRUE(third.IsFaulted());
  EXPECT_THROW(third.Result(), InvalidOperationException);

  source.SetResult(1);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(TaskTest, MoveOnlyValuesComeOutOfAnRvalueAwait) {
  TaskCompletionSource<std::unique_ptr<int>> source;
  std::unique_ptr<int> received;
  // The co_await on an rvalue hands the value out by move. A unique_ptr cannot be copied, so this
  // would not compile if the await returned a copy.
  auto taker = [&received](Task<std::unique_ptr<int>> task) -> Task<void> { received = co_await std::move(task); };
  Task<void> task = taker(source.GetTask());
  source.SetResult(std::make_unique<int>(9));
  ASSERT_TRUE(received);
  EXPECT_EQ(*received, 9);
}

TEST_F(TaskTest, DroppedTaskGoesOnDetachedAndFreesItsFrameWhenItEnds) {
  Trace trace;
  // Counted relative to this baseline, so the test checks that the count returns to where it
  // began.
  const size_t before = runtime->LiveTaskCount();
  { Task<void> dropped = TraceAroundNextFrame(trace); }
  EXPECT_EQ(runtime->LiveTaskCount(), before + 2);  // the coroutine and its NextFrame

  Step();
  EXPECT_EQ(trace, (Trace{"before", "after"}));
  EXPECT_EQ(runtime->LiveTaskCount(), before);
}

TEST_F(TaskTest, LocalsOfAFinishedCoroutineAreDestroyedBeforeItsAwaiterResumes) {
  TaskCompletionSource<void> source;
  int aliveWhenResumed = -1;
  auto awaiter = [&aliveWhenResumed](Task<void> inner) -> Task<void> {
    co_await std::move(inner);
    aliveWhenResumed = Counted::alive;
  };
  Task<void> task = awaiter(HoldCountedUntil(source.GetTask()));
  EXPECT_EQ(Counted::alive, 1);
  source.SetResult();
  // With the inner frame destroyed only after resuming its awaiter, the value seen here would be
  // 1.
  EXPECT_EQ(aliveWhenResumed, 0);
}

// One row of the table below: how the coroutine ends, how its handle is let go, and which of the
// two comes first.
struct UnobservedCase {
  const char* name;
  bool cancel;        // end with a cancellation instead of a fault
  bool forget;        // Forget() rather than dropping the handle
  bool faultFirst;    // the fault is known before the handle is let go
  bool expectLogged;
};

class UnobservedExceptionTest : public AsyncTest, public ::testing::WithParamInterface<UnobservedCase> {};

TEST_P(UnobservedExceptionTest, EscapingExceptionIsLoggedOnlyWhenNobodyCanSeeIt) {
  const UnobservedCase& c = GetParam();
  QuietLogCapture log;
  TaskCompletionSource<void> gate;
  // Opening the gate first lets the coroutine run to its throw inside the call below, so the task
  // is already finished when the handle is let go.
  if (c.faultFirst) gate.SetResult();
  Task<void> task = c.cancel ? CancelledAfter(gate.GetTask()) : FailAfter(gate.GetTask(), "lives file is corrupt");
  if (c.forget) {
    task.Forget();
  } else {
    // Assigning an empty task releases the old handle without calling Forget().
    task = Task<void>();
  }
  if (!c.faultFirst) gate.SetResult();

  // Cancelled rows never create this message, so for them the count below is the check that
  // matters. It also catches a fault that is logged twice.
  const bool logged = log.Contains(LogLevel::Error, "[Task] Unobserved exception: lives file is corrupt");
  EXPECT_EQ(logged, c.expectLogged);
  EXPECT_EQ(log.Count("[Task]"), c.expectLogged ? 1u : 0u);
}

// A fault that arrives after the handle is gone is logged either way. A fault already stored in
// the task is logged on Forget(), but not when the handle is merely dropped, since its holder
// could have looked. Cancellations are not logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnobservedExceptionTest,
    ::testing::Values(UnobservedCase{"ForgottenThenFaulted", false, true, false, true},
                      UnobservedCase{"FaultedThenForgotten", false, true, true, true},
                      UnobservedCase{"DroppedThenFaulted", false, false, false, true},
                      UnobservedCase{"FaultedThenDropped", false, false, true, false},
                      UnobservedCase{"ForgottenThenCancelled", true, true, false, false},
                      UnobservedCase{"DroppedThenCancelled", true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, ForgottenTaskThatSucceedsLogsNothing) {
  QuietLogCapture log;
  Trace trace;
  TraceAroundNextFrame(trace).Forget();
  Step();
  // Two entries prove that the forgotten coroutine ran to its end, so the silent log is not just
  // that of a task still waiting.
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TaskWithoutRuntimeTest, TasksOnCompletionSourcesWorkWithoutARuntime) {
  TaskCompletionSource<int> source;
  Task<int> task = ValueOf(source.GetTask());
  source.SetResult(1);
  EXPECT_EQ(task.Result(), 2);
}

// The exception must come from the call itself, not from a returned task: nothing here awaits a
// task or asks for its result.
TEST(TaskWithoutRuntimeTest, FrameAwaitablesThrowFromTheCallWhenThereIsNoRuntime) {
  EXPECT_THROW((void)NextFrame(), InvalidOperationException);
  EXPECT_THROW((void)Delay(1.0), InvalidOperationException);
  EXPECT_THROW((void)WaitUntil([] { return false; }), InvalidOperationException);
  EXPECT_THROW((void)RunOnWorker([] { return 1; }), InvalidOperationException);
}

}  // namespace
}  // namespace platform::async::testing
