/*
 * Checks two sources of loading progress: one that reports zero and done while it has no
 * operation, and one that fills by itself at 0.69 per second of game time. The second moves on
 * only in IsDone(), by the time of the last frame, so it has to be asked once a frame to keep that
 * rate.
 */
#include <gtest/gtest.h>

#include "game/core/scenes/build_progress_handler.h"
#include "game/core/scenes/fict_progress_handler.h"
#include "platform/app/time.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

TEST(BuildProgressHandler, WithoutAnOperationItIsDoneAtZero) {
  BuildProgressHandler handler;
  EXPECT_TRUE(handler.IsDone());
  EXPECT_FLOAT_EQ(handler.GetProgress(), 0.0f);
}

TEST(FictProgressHandler, AdvancesOnlyWhenAskedWhetherItIsDone) {
  testing_support::EngineLayers layers;
  layers.Step();
  FictProgressHandler handler;
  EXPECT_FLOAT_EQ(handler.GetProgress(), 0.0f);  // reading progress never advances it
  handler.IsDone();
  const float one = handler.GetProgress();
  EXPECT_NEAR(one, static_cast<float>(testing_support::EngineLayers::kFrame) * 0.69f, 1e-6f);
  handler.IsDone();  // a second question in the same frame advances once more
  EXPECT_NEAR(handler.GetProgress(), 2 * one, 1e-6f);
}

TEST(FictProgressHandler, FillsInAboutOneAndAHalfSecondsOfGameTime) {
  testing_support::EngineLayers layers;
  FictProgressHandler handler;
  int frames = 0;
  // At 60 frames a second each call adds 0.69 / 60 = 0.0115, and 1 / 0.0115 is just under 87
  // calls. The limit of 1000 ends the loop if progress stands still.
  while (!handler.IsDone() && frames < 1000) {
    layers.Step();
    ++frames;
  }
  // 1 / 0.69 s at 60 frames a second.
  EXPECT_NEAR(frames, 87, 2);
  EXPECT_FLOAT_EQ(handler.GetProgress(), 1.0f);
}

TEST(FictProgressHandler, TimeScaleZeroHoldsIt) {
  testing_support::EngineLayers layers;
  // The time scale is static state, so it goes back to 1 at the end for the tests that follow.
  platform::app::Time::SetTimeScale(0.0f);
  FictProgressHandler handler;
  for (int i = 0; i < 300; ++i) {
    layers.Step();
    EXPECT_FALSE(handler.IsDone());
  }
  EXPECT_FLOAT_EQ(handler.GetProgress(), 0.0f);
  platform::app::Time::SetTimeScale(1.0f);
}

TEST(FictProgressHandler, ALongFrameCompletesItInOneStep) {
  testing_support::EngineLayers layers;
  // 2.0 s times 0.69 is 1.38, past the end; progress is expected to stop at 1.
  layers.Engine().RunFrame(2.0);
  FictProgressHandler handler;
  EXPECT_TRUE(handler.IsDone());
  EXPECT_FLOAT_EQ(handler.GetProgress(), 1.0f);
}

}  // namespace
}  // namespace game
