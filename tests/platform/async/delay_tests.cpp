/*
 * Checks in which frame a Delay ends, for scaled, unscaled and realtime clocks. Each test starts a
 * delay, steps the fixture's engine by hand and compares the frame number or the task's state. The
 * exact quarter-second frames let the expected frame be worked out by division. Changes to time
 * scale, focus or the manual clock show which clock a delay follows, and the last test cancels
 * delays before and during the wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/platform/async/async_fixture.h"

namespace platform::async::testing {
namespace {

using platform::app::Time;

// Runs up to the co_await at once and writes `frame` on resuming. It holds a reference, so the
// caller's variable must outlive the wait.
Task<void> RecordFrameAfterDelay(double seconds, TimeKind kind, int64_t& frame) {
  co_await Delay(seconds, kind);
  frame = Time::FrameCount();
}

constexpr int64_t kNever = -1;

struct DelayCase {
  const char* name;
  TimeKind kind;
  double seconds;
  float timeScale;
  bool focused;
  int64_t expectedFrame;  // the frame the delay resumes in; frames last 0.25 s
};

class DelayKindTest : public AsyncTest, public ::testing::WithParamInterface<DelayCase> {};

// Twenty frames are five seconds of real time, well past the latest expected frame, 8, so a value
// still at kNever means the delay is frozen and not just slow.
TEST_P(DelayKindTest, DelayResumesOnTheFrameItsClockReachesTheDuration) {
  const DelayCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  engine.SetFocused(c.focused);
  int64_t frame = kNever;
  Task<void> task = RecordFrameAfterDelay(c.seconds, c.kind, frame);
  Step(20);
  EXPECT_EQ(frame, c.expectedFrame);
}

// At half speed a frame adds 0.125 s, so one second takes 8 frames. A delay of 0.3 s is still
// short after one frame (0.25) and due after two (0.5). Zero and negative delays end in frame 1,
// not inside the call.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayKindTest,
    ::testing::Values(DelayCase{"ScaledAtNormalSpeed", TimeKind::Scaled, 1.0, 1.0f, true, 4},
                      DelayCase{"ScaledAtHalfSpeed", TimeKind::Scaled, 1.0, 0.5f, true, 8},
                      DelayCase{"ScaledFrozenByTimeScaleZero", TimeKind::Scaled, 1.0, 0.0f, true, kNever},
                      DelayCase{"ScaledFrozenWithoutFocus", TimeKind::Scaled, 1.0, 1.0f, false, kNever},
                      DelayCase{"UnscaledIgnoresTimeScaleZero", TimeKind::Unscaled, 1.0, 0.0f, true, 4},
                      DelayCase{"UnscaledIgnoresFocusLoss", TimeKind::Unscaled, 1.0, 1.0f, false, 4},
                      DelayCase{"RealtimeIgnoresTimeScaleZero", TimeKind::Realtime, 1.0, 0.0f, true, 4},
                      DelayCase{"RealtimeIgnoresFocusLoss", TimeKind::Realtime, 1.0, 1.0f, false, 4},
                      DelayCase{"ZeroWaitsForTheNextFrame", TimeKind::Scaled, 0.0, 1.0f, true, 1},
                      DelayCase{"NegativeWaitsForTheNextFrame", TimeKind::Unscaled, -3.0, 1.0f, true, 1},
                      DelayCase{"RealtimeZeroWaitsForTheNextFrame", TimeKind::Realtime, 0.0, 1.0f, true, 1},
                      DelayCase{"BetweenFramesRoundsUp", TimeKind::Scaled, 0.3, 1.0f, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsyncTest, DelayOfZeroDoesNotCompleteInsideTheCall) {
  Task<void> task = Delay(0.0);
  EXPECT_FALSE(task.IsCompleted());
  Step();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, TheFrameOfTheAwaitDoesNotCount) {
  // Awaited in the middle of frame 1 (from posted work), a one-frame delay ends in frame 2.
  int64_t frame = kNever;
  Task<void> task;
  // Frame 1's own quarter second must not be credited to a delay that starts within it, or the
  // result would be 1.
  runtime->Post([&] { task = RecordFrameAfterDelay(kFrameSeconds, TimeKind::Scaled, frame); });
  Step(3);
  EXPECT_EQ(frame, 2);
}

TEST_F(AsyncTest, RealtimeDelayIsDueOnTheNextFrameAfterTheClockAdvancesWithNoFrame) {
  Step();  // frame 1
  int64_t frame = kNever;
  Task<void> task = RecordFrameAfterDelay(30.0, TimeKind::Realtime, frame);
  // The full 30 seconds pass without a frame; the task stays pending because delays are resumed by
  // the frame loop, not by the clock.
  clock->Advance(30.0);
  EXPECT_FALSE(task.IsCompleted());
  Step();
  EXPECT_EQ(frame, 2);
}

TEST_F(AsyncTest, ScaledDelayResumesWhenTheTimeScaleIsRestored) {
  Time::SetTimeScale(0.0f);
  Task<void> task = Delay(0.5);
  // Ten frames at scale zero add no scaled time, so the whole half second is still owed and takes
  // two normal frames.
  Step(10);
  EXPECT_FALSE(task.IsCompleted());
  Time::SetTimeScale(1.0f);
  Step(2);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, FiftyFramesOfAFiftiethMakeOneSecond) {
  // Fifty float frames of 1/50 s add up to a hair under one second; that must not cost a frame.
  int frames = 0;
  Task<void> task = Delay(1.0, TimeKind::Unscaled);
  // The limit of 100 ends the loop if the delay fails to finish.
  while (!task.IsCompleted() && frames < 100) {
    engine.RunFrame(1.0 / 50.0);
    ++frames;
  }
  EXPECT_EQ(frames, 50);
}

TEST_F(AsyncTest, CancelledDelayThrowsAtTheAwaitBeforeOrDuringTheWait) {
  CancellationTokenSource before;
  before.Cancel();
  Task<void> early = Delay(1.0, TimeKind::Scaled, before.Token());
  EXPECT_TRUE(early.IsCanceled());

  CancellationTokenSource during;
  Task<void> late = Delay(1.0, during.Token());
  // Half of the second has passed, so the delay is still waiting when it is cancelled, and it
  // completes inside Cancel without another frame.
  Step(2);
  EXPECT_FALSE(late.IsCompleted());
  during.Cancel();
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_THROW(late.Result(), OperationCanceledException);
}

}  // namespace
}  // namespace platform::async::testing
