/*
 * Checks where in a frame NextFrame and NextLateUpdate resume their waiters, and in what order.
 * Handlers on the Touch, Components and Render phases write labelled marks to a trace, and the
 * coroutines add their own, so one comparison shows both the phase and the frame of each resume.
 * Later tests use the plain fixture to check loops, several waiters and a waiter cancelled by
 * another in the same frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using platform::app::FramePhase;
using platform::app::Time;
using Trace = std::vector<std::string>;

// Joins a label and the current frame number: "late" in frame 1 gives "late@1".
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); }

// Marks the phases around the ones the Runtime drives, so a trace shows where a resume happened.
class FramePhaseTest : public AsyncTest {
 protected:
  FramePhaseTest() {
    engine.AddPhaseHandler(FramePhase::Touch, [this] { trace.push_back(At("touch")); });
    engine.AddPhaseHandler(FramePhase::Components, [this] { trace.push_back(At("components")); });
    engine.AddPhaseHandler(FramePhase::Render, [this] { trace.push_back(At("render")); });
  }
  Trace trace;
};

Task<void> ResumeOnNextFrame(Trace& trace) {
  co_await NextFrame();
  trace.push_back(At("resumed"));
}

Task<void> ResumeOnNextLateUpdate(Trace& trace) {
  co_await NextLateUpdate();
  trace.push_back(At("late"));
}

TEST_F(FramePhaseTest, NextFrameResumesInTheUpdatePhaseOfTheNextFrame) {
  // Awaited before any frame has run, so the next frame is frame 1, and the resume falls between
  // touch and components.
  Task<void> task = ResumeOnNextFrame(trace);
  Step(2);
  EXPECT_EQ(trace, (Trace{"touch@1", "resumed@1", "components@1", "render@1", "touch@2", "components@2", "render@2"}));
}

TEST_F(FramePhaseTest, NextFrameAwaitedBeforeThisFramesUpdateStillSkipsToTheNextFrame) {
  // Posted work runs in the MainThreadQueue phase, before this frame's Update.
  Task<void> task;
  // Frame 1's Update is still ahead when the await begins, yet it must not count: the resume comes
  // in frame 2.
  runtime->Post([&] { task = ResumeOnNextFrame(trace); });
  Step(2);
  EXPECT_EQ(trace, (Trace{"touch@1", "components@1", "render@1", "touch@2", "resumed@2", "components@2", "render@2"}));
}

TEST_F(FramePhaseTest, NextLateUpdateResumesAfterComponentsOfTheSameFrameWhenAwaitedBeforeIt) {
  Task<void> task;
  engine.AddPhaseHandler(FramePhase::Touch, [&] {
    // Starts the wait once, in frame 1. LateUpdate of that same frame is still to come, so unlike
    // NextFrame it ends in the frame it began in.
    if (Time::FrameCount() == 1) task = ResumeOnNextLateUpdate(trace);
  });
  Step(1);
  EXPECT_EQ(trace, (Trace{"touch@1", "components@1", "late@1", "render@1"}));
}

TEST_F(FramePhaseTest, NextLateUpdateAwaitedDuringLateUpdateWaitsForTheNextFrame) {
  // The closure is a named local because a lambda coroutine reads its captures through the closure
  // after each resume; a temporary would be gone by then.
  auto twice = [this]() -> Task<void> {
    co_await NextLateUpdate();
    trace.push_back(At("late"));
    // Begins while LateUpdate of frame 1 is running; were it served in the same pass, "late@1"
    // would appear twice.
    co_await NextLateUpdate();
    trace.push_back(At("late"));
  };
  Task<void> task = twice();
  Step(2);
  EXPECT_EQ(trace, (Trace{"touch@1", "components@1", "late@1", "render@1", "touch@2", "components@2", "late@2",
                          "render@2"}));
}

TEST_F(AsyncTest, ALoopOnNextFrameRunsExactlyOncePerFrame) {
  std::vector<int64_t> frames;
  auto loop = [&frames]() -> Task<void> {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      frames.push_back(Time::FrameCount());
    }
  };
  Task<void> task = loop();
  // Two frames more than the loop needs, so an extra resume would show up in the list.
  Step(5);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, WaitersResumeInTheOrderTheyBeganWaiting) {
  Trace trace;
  // The name is taken by value and so lives in the coroutine's frame; a reference to the caller's
  // temporary string would dangle after the first suspension.
  auto named = [&trace](std::string name) -> Task<void> {
    co_await NextFrame();
    trace.push_back(name);
  };
  Task<void> a = named("a");
  Task<void> b = named("b");
  Task<void> c = named("c");
  Step();
  EXPECT_EQ(trace, (Trace{"a", "b", "c"}));
}

TEST_F(AsyncTest, AResumedTaskCancellingTheNextWaiterInTheSameFrameSkipsIt) {
  CancellationTokenSource victim;
  Trace trace;
  auto canceller = [&]() -> Task<void> {
    co_await NextFrame();
    trace.push_back("canceller");
    // Both coroutines are due in this frame, and this one began waiting first. Cancel resumes the
    // other right here with the exception, so its normal resume must be dropped; otherwise a
    // coroutine that has already finished would be resumed.
    victim.Cancel();
  };
  auto waiter = [&](CancellationToken token) -> Task<void> {
    try {
      co_await NextFrame(token);
      trace.push_back("victim resumed");
    } catch (const OperationCanceledException&) {
      trace.push_back("victim cancelled");
    }
  };
  Task<void> a = canceller();
  Task<void> b = waiter(victim.Token());
  Step(2);
  EXPECT_EQ(trace, (Trace{"canceller", "victim cancelled"}));
}

}  // namespace
}  // namespace platform::async::testing
