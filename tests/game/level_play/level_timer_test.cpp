/*
 * Exercises the LevelTimer countdown frame by frame: starting, holding, penalties, benefits,
 * time-out and destruction. Time moves only when a test steps the engine layers, so a change made
 * between two steps can be read before the loop has seen it. TimerEvents counts the timer's three
 * events for the tests that need them.
 */
#include "game/level/play/level_timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/log.h"
#include "platform/async/runtime.h"
#include "tests/support/engine_layers.h"

namespace {

using game::LevelTimer;

class LevelTimerTest : public ::testing::Test {
 protected:
  // One frame first, so DeltaTime holds a real frame step when a countdown starts.
  void SetUp() override { layers.Step(); }

  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 1.5 seconds are 90 frames.
  void StepSeconds(double seconds) { layers.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  testing_support::EngineLayers layers;
};

// The handlers capture this, so an object must stay where it was built. The counters are declared
// before the connections and are therefore zero before a handler can run.
struct TimerEvents {
  explicit TimerEvents(LevelTimer& timer)
      : timeOut(timer.OnTimeOut.Subscribe([this] { ++timeOuts; })),
        penalted(timer.OnTimerPenalted.Subscribe([this] { ++penalties; })),
        benefited(timer.OnTimerBenefited.Subscribe([this] { ++benefits; })) {}
  int timeOuts = 0;
  int penalties = 0;
  int benefits = 0;
  platform::ScopedConnection timeOut, penalted, benefited;
};

TEST_F(LevelTimerTest, CountsDownWithTheFramesScaledTime) {
  LevelTimer timer(10.0f);
  timer.Start();
  StepSeconds(2.0);
  EXPECT_NEAR(timer.RemainingTime(), 8.0f, 0.05f);
  EXPECT_TRUE(timer.IsRunning());
}

TEST_F(LevelTimerTest, ACountdownStartedAtZeroTimesOutAtOnce) {
  LevelTimer timer(0.0f);
  TimerEvents events(timer);
  timer.Start();
  EXPECT_EQ(events.timeOuts, 1);
  EXPECT_FALSE(timer.IsRunning());
  // More frames after the time-out must not raise it again.
  layers.Step(5);
  EXPECT_EQ(events.timeOuts, 1);
}

TEST_F(LevelTimerTest, PauseAndBlockEachHoldTheCountdown) {
  struct Case {
    const char* name;
    void (*hold)(LevelTimer&);
    void (*release)(LevelTimer&);
  };
  const Case cases[] = {
      {"pause", [](LevelTimer& t) { t.Pause(); }, [](LevelTimer& t) { t.UnPause(); }},
      {"block", [](LevelTimer& t) { t.Block(true); }, [](LevelTimer& t) { t.Block(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelTimer timer(10.0f);
    // The hold is set before Start, which must not clear it. It is LevelRegularPresenter's Start
    // that lifts a block, not the timer's.
    c.hold(timer);
    timer.Start();
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 10.0f);
    c.release(timer);
    StepSeconds(1.0);
    EXPECT_NEAR(timer.RemainingTime(), 9.0f, 0.05f);
  }
}

TEST_F(LevelTimerTest, APenaltyToZeroTimesOutOnTheNextFrame) {
  LevelTimer timer(3.0f);
  TimerEvents events(timer);
  timer.Start();
  // 3 - 5 is clamped to 0. The penalty event comes at once, but the time-out is left to the
  // countdown loop, which raises it on its next frame.
  timer.Penalty(5.0f);
  EXPECT_FLOAT_EQ(timer.RemainingTime(), 0.0f);
  EXPECT_EQ(events.penalties, 1);
  EXPECT_EQ(events.timeOuts, 0);
  layers.Step();
  EXPECT_EQ(events.timeOuts, 1);
  EXPECT_FALSE(timer.IsRunning());
  layers.Step(10);
  EXPECT_EQ(events.timeOuts, 1);
}

TEST_F(LevelTimerTest, WithoutIsCanPenaltyAPenaltyChangesNothing) {
  LevelTimer timer(30.0f);
  TimerEvents events(timer);
  timer.SetIsCanPenalty(false);
  // A refused penalty leaves the time alone and also raises no event.
  timer.Penalty(5.0f);
  EXPECT_FLOAT_EQ(timer.RemainingTime(), 30.0f);
  EXPECT_EQ(events.penalties, 0);
}

TEST_F(LevelTimerTest, StartingTwiceKeepsOneCountdownLoop) {
  LevelTimer timer(10.0f);
  timer.Start();
  timer.Start();
  // Two loops would each take their share of the frame time and leave about 6 seconds instead of
  // 8.
  StepSeconds(2.0);
  EXPECT_NEAR(timer.RemainingTime(), 8.0f, 0.05f);
}

TEST_F(LevelTimerTest, StopEndsTheLoopQuietly) {
  platform::LogCapture log;
  LevelTimer timer(1.0f);
  TimerEvents events(timer);
  timer.Start();
  // Five frames use about 0.08 of the 1 second. The two seconds stepped after the stop would run
  // out the rest if the loop were still alive.
  layers.Step(5);
  timer.Stop();
  const float left = timer.RemainingTime();
  StepSeconds(2.0);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_FLOAT_EQ(timer.RemainingTime(), left);
  EXPECT_EQ(events.timeOuts, 0);
  EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

TEST_F(LevelTimerTest, ABenefitAndANewStartAfterATimeOutContinueTheCountdown) {
  LevelTimer timer(1.0f);
  TimerEvents events(timer);
  timer.Start();
  StepSeconds(1.5);
  ASSERT_EQ(events.timeOuts, 1);
  // The sum is exactly 60, so the time-out left the remaining time at 0 and not slightly below it.
  timer.Benefit(60.0f);
  EXPECT_EQ(events.benefits, 1);
  EXPECT_FLOAT_EQ(timer.RemainingTime(), 60.0f);
  timer.Start();
  StepSeconds(1.0);
  EXPECT_NEAR(timer.RemainingTime(), 59.0f, 0.05f);
  EXPECT_TRUE(timer.IsRunning());
}

TEST_F(LevelTimerTest, AContinueStartedFromTheTimeOutHandlerKeepsRunning) {
  LevelTimer timer(0.5f);
  // The handler restarts the timer from inside its own time-out, and the loop that is ending must
  // not switch the new countdown off. After one second about 0.5 of it is used, which leaves
  // roughly 9.5.
  auto c = timer.OnTimeOut.Subscribe([&] {
    timer.Benefit(10.0f);
    timer.Start();
  });
  timer.Start();
  StepSeconds(1.0);
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_LT(timer.RemainingTime(), 10.0f);
  EXPECT_GT(timer.RemainingTime(), 9.0f);
}

TEST_F(LevelTimerTest, ATimeOutHandlerMayDestroyTheTimer) {
  auto timer = std::make_unique<LevelTimer>(0.1f);
  // The timer is destroyed while it is raising its event, so its loop must not touch a member
  // after the raise. The extra frames below give a leftover loop the chance to show itself.
  auto c = timer->OnTimeOut.Subscribe([&] { timer.reset(); });
  timer->Start();
  StepSeconds(0.5);
  EXPECT_EQ(timer, nullptr);
  layers.Step(3);
}

TEST_F(LevelTimerTest, DestroyingARunningTimerEndsItsLoop) {
  auto& runtime = *platform::async::Runtime::Current();
  const size_t idle = runtime.LiveTaskCount();
  auto timer = std::make_unique<LevelTimer>(5.0f);
  timer->Start();
  layers.Step(3);
  ASSERT_GT(runtime.LiveTaskCount(), idle) << "the countdown runs";
  // The count is compared before another frame runs, so the task has to end inside the destructor.
  timer.reset();
  EXPECT_EQ(runtime.LiveTaskCount(), idle) << "the countdown ends with its timer, not later";
  layers.Step(10);
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
}

TEST_F(LevelTimerTest, TheTextAndTheRedZoneFollowTheRemainingTime) {
  // The fraction is dropped, so 65.9 reads 01:05. Taking off 35.9 leaves 30, which shows that the
  // limit itself belongs to the red zone and that a penalty works on a timer not yet started.
  LevelTimer timer(65.9f, 30.0f);
  EXPECT_EQ(timer.GetRemainingTime(), "01:05");
  EXPECT_FALSE(timer.IsTimerInRedZone());
  timer.Penalty(35.9f);
  EXPECT_TRUE(timer.IsTimerInRedZone());
  EXPECT_EQ(timer.GetRemainingTime(), "00:30");
}

}  // namespace
