/*
 * Checks how WhenAny and WhenAll combine several tasks into one. WhenAny gives the index of the
 * first task to finish or fails with that task's exception, while WhenAll waits for its inputs and
 * gives their values in argument order. Helper coroutines turn a NextFrame() or Delay() into a
 * value or a fault, so Step() decides the order in which inputs finish. A captured log shows what
 * becomes of faults that the combined task cannot carry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/app/log.h"
#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

Task<int> ValueAfter(Task<void> wait, int value) {
  co_await std::move(wait);
  co_return value;
}

Task<void> FailAfter(Task<void> wait, std::string message) {
  co_await std::move(wait);
  throw std::runtime_error(message);
}

using WhenTest = AsyncTest;

TEST_F(WhenTest, WhenAnyYieldsTheIndexOfTheFirstTaskToFinish) {
  TaskCompletionSource<std::string> text;
  // Index 1 wins because NextFrame() needs a single step, while the delay is longer and the text
  // source has not been set.
  Task<size_t> any = WhenAny(Delay(3.0), ValueAfter(NextFrame(), 5), text.GetTask());
  EXPECT_FALSE(any.IsCompleted());
  Step();
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.Result(), 1u);

  text.SetResult("late");  // a loser finishing later changes nothing
  EXPECT_EQ(any.Result(), 1u);
}

TEST_F(WhenTest, WhenAnyOfAVectorCountsAFinishedTaskAtOnce) {
  std::vector<Task<void>> tasks;
  tasks.push_back(NextFrame());
  tasks.push_back(Task<void>::Completed());
  // Index 0 is still waiting for a frame, so the result is 1: an input already finished beats an
  // earlier one that is pending.
  Task<size_t> any = WhenAny(std::move(tasks));
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.Result(), 1u);
}

TEST_F(WhenTest, WhenAnyFailsWithTheExceptionOfAFailedWinner) {
  Task<size_t> any = WhenAny(FailAfter(NextFrame(), "picture missing"), Delay(5.0));
  Step();
  ASSERT_TRUE(any.IsFaulted());
  EXPECT_THROW(any.Result(), std::runtime_error);
}

TEST_F(WhenTest, WhenAnyLogsALosersLaterFaultButNotItsCancellation) {
  QuietLogCapture log;
  CancellationTokenSource source;
  // Cancelling ends the Delay with an exception, so this coroutine never reaches its own throw and
  // "loser broke" is never raised. The other loser has no token and really does fault, which gives
  // one log entry in total.
  Task<size_t> any = WhenAny(NextFrame(), FailAfter(Delay(0.5, source.Token()), "loser broke"),
                             FailAfter(Delay(0.5), "second loser broke"));
  Step();
  // One step finishes NextFrame() but not the half-second delays, so the winner is settled before
  // either loser ends.
  ASSERT_EQ(any.Result(), 0u);
  source.Cancel();
  Step(3);
  EXPECT_EQ(log.Count("[Task] Unobserved exception"), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "second loser broke"));
}

TEST_F(WhenTest, WhenAllYieldsTheValuesInArgumentOrder) {
  TaskCompletionSource<std::string> name;
  // The values become ready in the reverse of their order here: the name is set first, and 7 comes
  // last, after two steps.
  auto all = WhenAll(ValueAfter(Delay(0.5), 7), NextFrame(), name.GetTask());
  name.SetResult("attic");
  Step();
  EXPECT_FALSE(all.IsCompleted());
  Step();
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  auto [number, nothing, text] = all.Result();
  EXPECT_EQ(number, 7);
  // A void task takes a std::monostate place in the tuple, so positions in the result match those
  // of the arguments.
  EXPECT_EQ(nothing, std::monostate{});
  EXPECT_EQ(text, "attic");
}

TEST_F(WhenTest, WhenAllOfAVectorKeepsTheOrderOfTheTasksNotOfTheirCompletion) {
  std::vector<Task<int>> tasks;
  tasks.push_back(ValueAfter(Delay(0.75), 1));
  tasks.push_back(ValueAfter(Delay(0.5), 2));
  // The third task is done at once, the second after two steps and the first after three, yet the
  // result reads 1, 2, 3.
  tasks.push_back(ValueAfter(Task<void>::Completed(), 3));
  Task<std::vector<int>> all = WhenAll(std::move(tasks));
  Step(3);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(WhenTest, WhenAllOfVoidTasksCompletesWhenTheLastOneDoes) {
  std::vector<Task<void>> tasks;
  tasks.push_back(NextFrame());
  tasks.push_back(Delay(0.5));
  Task<void> all = WhenAll(std::move(tasks));
  Step();
  EXPECT_FALSE(all.IsCompleted());
  Step();
  EXPECT_TRUE(all.IsCompletedSuccessfully());

  Task<void> variadic = WhenAll(Task<void>::Completed(), Task<void>::Completed());
  EXPECT_TRUE(variadic.IsCompletedSuccessfully());
}

TEST_F(WhenTest, WhenAllWaitsForEveryTaskBeforeFailingWithTheFirstFault) {
  QuietLogCapture log;
  CancellationTokenSource source;
  source.Cancel();
  // The inputs end in three ways: the first is cancelled from the start, the second faults on the
  // first step, and the last faults on the second step. The result must wait for the last and then
  // report the first fault.
  auto all = WhenAll(Delay(0.0, source.Token()), FailAfter(NextFrame(), "first fault"), Delay(0.5),
                     FailAfter(Delay(0.5), "second fault"));
  Step();
  EXPECT_FALSE(all.IsCompleted()) << "WhenAll must wait for the tasks still running";
  Step();
  ASSERT_TRUE(all.IsFaulted()) << "a fault outranks a cancellation";
  try {
    all.Result();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first fault");
  }
  // The combined task carries one exception, so the other fault would be lost if it were not
  // logged.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Task] Unobserved exception: second fault"));
}

TEST_F(WhenTest, WhenAllWithOnlyACancellationIsCancelled) {
  CancellationTokenSource source;
  Task<void> all = WhenAll(NextFrame(source.Token()), NextFrame());
  // Cancelled before any frame runs. The second input still needs a step, and with no fault among
  // the inputs the combined task ends as canceled.
  source.Cancel();
  Step();
  EXPECT_TRUE(all.IsCanceled());
}

// With no inputs WhenAll has nothing to wait for and completes, but WhenAny could never name a
// winner, so it throws. An empty task among valid ones is refused as well, from the call and not
// through the returned task.
TEST_F(WhenTest, EmptyInputsAreHandledAtTheCall) {
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
  EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
  EXPECT_THROW((void)WhenAny(std::vector<Task<void>>{}), ArgumentException);
  EXPECT_THROW((void)WhenAny(NextFrame(), Task<void>()), ArgumentException);
  EXPECT_THROW((void)WhenAll(Task<int>(), NextFrame()), ArgumentException);
}

}  // namespace
}  // namespace platform::async::testing
