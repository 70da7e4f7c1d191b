/*
 * Checks when WaitUntil and WaitWhile ask their predicate and how a wait ends. The predicate is
 * asked once inside the call and then once per frame, so the tests count calls against Step(). A
 * wait ends when the condition is met, when the predicate throws or when its token is cancelled,
 * and each ending is read from the returned task.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using platform::app::Time;

using WaitUntilTest = AsyncTest;

TEST_F(WaitUntilTest, APredicateAlreadyTrueCompletesWithoutSuspending) {
  int calls = 0;
  Task<void> task = WaitUntil([&] {
    ++calls;
    return true;
  });
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(calls, 1);
  // A wait that is over within the call leaves no live task behind in the runtime.
  EXPECT_EQ(runtime->LiveTaskCount(), 0u);
}

TEST_F(WaitUntilTest, ThePredicateIsAskedOncePerFrameAndTheWaitEndsOnTheFrameItHolds) {
  int calls = 0;
  bool ready = false;
  int64_t resumedIn = -1;
  auto waiter = [&]() -> Task<void> {
    co_await WaitUntil([&] {
      ++calls;
      return ready;
    });
    resumedIn = Time::FrameCount();
  };
  Task<void> task = waiter();
  Step(3);
  // One call came from WaitUntil itself and one from each of the three frames.
  EXPECT_EQ(calls, 1 + 3);
  ready = true;
  Step(3);
  // Three frames passed before ready was set, so the fourth is the first to see it. The two frames
  // after that must not ask again, which keeps the count at 1 + 4.
  EXPECT_EQ(resumedIn, 4);
  EXPECT_EQ(calls, 1 + 4);
}

TEST_F(WaitUntilTest, WaitWhileEndsOnTheFirstFrameThePredicateIsFalse) {
  int remaining = 3;
  // The call lowers remaining to 2 and the first frame to 1, both still above zero. The second
  // frame reaches 0, the predicate turns false and the wait ends.
  Task<void> task = WaitWhile([&] { return --remaining > 0; });
  Step(1);
  EXPECT_FALSE(task.IsCompleted());
  Step(1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  Task<void> done = WaitWhile([] { return false; });
  EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(WaitUntilTest, AThrowingPredicateEndsTheWaitWithItsException) {
  bool explode = false;
  Task<void> task = WaitUntil([&]() -> bool {
    if (explode) throw std::runtime_error("view was destroyed");
    return false;
  });
  Step();
  explode = true;
  Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);

  // The explicit bool return type is needed because a body that only throws would be deduced as
  // void. The exception of the very first check is stored in the task too, so the call does not
  // throw.
  Task<void> atOnce = WaitUntil([]() -> bool { throw std::runtime_error("at once"); });
  EXPECT_TRUE(atOnce.IsFaulted());
}

TEST_F(WaitUntilTest, CancellationWinsOverATruePredicateAndEndsAWaitInProgress) {
  CancellationTokenSource cancelled;
  cancelled.Cancel();
  // The token is already cancelled, so the outcome is a cancellation even though the predicate
  // would hold at once.
  Task<void> early = WaitUntil([] { return true; }, cancelled.Token());
  EXPECT_TRUE(early.IsCanceled());

  CancellationTokenSource source;
  Task<void> waiting = WaitUntil([] { return false; }, source.Token());
  Step();
  source.Cancel();
  // Checked with no Step() after Cancel(): the wait ends inside Cancel(), not on the next frame.
  EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(WaitUntilTest, APredicateThatCancelsItsOwnWaitIsResumedOnceAsCancelled) {
  CancellationTokenSource source;
  int resumed = 0;
  auto waiter = [&]() -> Task<void> {
    try {
      co_await WaitUntil(
          [&] {
            source.Cancel();
            return true;
          },
          source.Token());
    } catch (const OperationCanceledException&) {
    }
    // Placed after the try block, so it counts a resumption whether the wait ends normally or by
    // cancellation.
    ++resumed;
  };
  // The first check happens in the call, before anything can be cancelled.
  Task<void> task = waiter();
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  CancellationTokenSource later;
  int checks = 0;
  auto selfCancel = [&]() -> Task<void> {
    try {
      co_await WaitUntil(
          [&] {
            // The first check is made in the call and the second on the first frame, where the
            // predicate cancels the wait it belongs to while still being run.
            if (++checks == 2) later.Cancel();
            return false;
          },
          later.Token());
    } catch (const OperationCanceledException&) {
      ++resumed;
    }
  };
  Task<void> second = selfCancel();
  Step(3);
  // One resumption is left over from the first half and one is new. A second resumption of the
  // same wait would make it 3, and further polling in the two remaining frames would raise checks
  // above 2.
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(checks, 2);
}

TEST_F(WaitUntilTest, ANullPredicateIsRefusedByTheCall) {
  EXPECT_THROW((void)WaitUntil(nullptr), ArgumentNullException);
  EXPECT_THROW((void)WaitWhile(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace platform::async::testing
