/*
 * Checks the one-second tick loop of LevelGameplay through a small subclass that counts its ticks.
 * The tests advance a manual frame clock and compare the count after start, pause, stop, a zero
 * time scale and destruction.
 */
#include "game/level/play/level_gameplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/time.h"
#include "platform/async/runtime.h"
#include "tests/support/engine_layers.h"

namespace {

class CountingGameplay final : public game::LevelGameplay {
 public:
  int ticks = 0;

 protected:
  void OnGameplayTimerTick() override { ++ticks; }
};

class LevelGameplayTest : public ::testing::Test {
 protected:
  void SetUp() override { layers.Step(); }
  // A few frames over, so float sums of frame steps surely pass each whole second.
  void StepSeconds(int seconds) { layers.Step(seconds * 60 + 2); }

  testing_support::EngineLayers layers;
  // Declared after the layers, so it is destroyed first, while the engine it ticks on still
  // exists.
  CountingGameplay gameplay;
};

TEST_F(LevelGameplayTest, TicksAtOnceThenEverySecond) {
  gameplay.StartGameTimer();
  EXPECT_EQ(gameplay.ticks, 1);
  layers.Step(30);
  EXPECT_EQ(gameplay.ticks, 1);
  StepSeconds(1);
  EXPECT_EQ(gameplay.ticks, 2);
  StepSeconds(2);
  EXPECT_EQ(gameplay.ticks, 4);
}

TEST_F(LevelGameplayTest, APausedGameplaySkipsItsTicks) {
  // Paused before the start, so even the immediate tick is skipped. The loop itself lives on:
  // after the release it ticks without a new start.
  gameplay.Pause(true);
  gameplay.StartGameTimer();
  StepSeconds(3);
  EXPECT_EQ(gameplay.ticks, 0);
  gameplay.Pause(false);
  StepSeconds(1);
  EXPECT_EQ(gameplay.ticks, 1);
}

TEST_F(LevelGameplayTest, StopEndsTheTicksAndAStartTwiceKeepsOneLoop) {
  gameplay.StartGameTimer();
  gameplay.StartGameTimer();
  EXPECT_EQ(gameplay.ticks, 2);  // each start ticks at once
  // Two loops side by side would bring the count to 4 here.
  StepSeconds(1);
  EXPECT_EQ(gameplay.ticks, 3);
  gameplay.StopGameTimer();
  EXPECT_FALSE(gameplay.IsGameTimerRunning());
  StepSeconds(3);
  EXPECT_EQ(gameplay.ticks, 3);
}

TEST_F(LevelGameplayTest, ATimeScaleOfZeroStallsTheTick) {
  gameplay.StartGameTimer();
  platform::app::Time::SetTimeScale(0.0f);
  StepSeconds(3);
  EXPECT_EQ(gameplay.ticks, 1);
  platform::app::Time::SetTimeScale(1.0f);
  StepSeconds(1);
  EXPECT_EQ(gameplay.ticks, 2);
}

TEST_F(LevelGameplayTest, DestroyingARunningGameplayEndsItsLoop) {
  auto& runtime = *platform::async::Runtime::Current();
  // The count covers the whole runtime, so the test compares with this baseline and not with zero.
  const size_t idle = runtime.LiveTaskCount();
  auto owned = std::make_unique<CountingGameplay>();
  owned->StartGameTimer();
  ASSERT_GT(runtime.LiveTaskCount(), idle) << "the gameplay tick runs";
  owned.reset();
  EXPECT_EQ(runtime.LiveTaskCount(), idle) << "the tick ends with its gameplay, not later";
  StepSeconds(2);
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
}

}  // namespace
