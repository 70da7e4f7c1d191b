/*
 * Checks callbacks scheduled by delay against game time that the test moves frame by frame. The
 * tests schedule through DelayedCallAsync, step or shut down the engine layers, and compare the
 * entries the callbacks pushed into a shared list. Further cases cover a zero time scale, bad
 * arguments and a callback that throws.
 */
#include "game/core/device/delayed_call_service.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "quiet_log_capture.h"
#include "platform/app/time.h"
#include "platform/async/runtime.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

class DelayedCallServiceTest : public ::testing::Test {
 protected:
  // The time scale is set through a static call and not held by the fixture, so it is put back
  // here even when a test stops early; a scale left at zero would hold the calls of later tests.
  ~DelayedCallServiceTest() override { platform::app::Time::SetTimeScale(1.0f); }

  testing_support::EngineLayers layers;
  DelayedCallService service;
  std::vector<std::string> calls;
};

TEST_F(DelayedCallServiceTest, ADelayOfZeroRunsOnTheNextFrameNotInsideTheCall) {
  service.DelayedCallAsync(0.0f, [&] { calls.push_back("zero"); });
  EXPECT_TRUE(calls.empty());
  layers.Step();
  EXPECT_EQ(calls, std::vector<std::string>{"zero"});
}

TEST_F(DelayedCallServiceTest, EachCallRunsOnceItsOwnDelayOfGameTimeHasPassed) {
  service.DelayedCallAsync(1.0f, [&] { calls.push_back("one second"); });
  // At 60 frames a second the half-second call is due at frame 30 and the one-second call at 60.
  // The checks fall at frames 29, 31, 58 and 61.
  service.DelayedCallAsync(0.5f, [&] { calls.push_back("half a second"); });
  // A frame of margin either side: the frame lengths add up in floating point.
  layers.Step(29);
  EXPECT_TRUE(calls.empty());
  layers.Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"half a second"});
  layers.Step(27);
  EXPECT_EQ(calls.size(), 1u);
  layers.Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"half a second", "one second"}));
  layers.Step(120);
  EXPECT_EQ(calls.size(), 2u);  // once each
}

TEST_F(DelayedCallServiceTest, TimeScaleZeroHoldsTheCallsUntilTheScaleIsRestored) {
  service.DelayedCallAsync(0.25f, [&] { calls.push_back("scaled"); });
  platform::app::Time::SetTimeScale(0.0f);
  layers.Step(600);
  EXPECT_TRUE(calls.empty());
  platform::app::Time::SetTimeScale(1.0f);
  // The 600 held frames count for nothing: 0.25 s is 15 frames, so 14 are too few and 17 are
  // enough.
  layers.Step(14);
  EXPECT_TRUE(calls.empty());
  layers.Step(3);
  EXPECT_EQ(calls, std::vector<std::string>{"scaled"});
}

TEST_F(DelayedCallServiceTest, TheQuitTokenEndsPendingCallsQuietlyAndTheirCallbacksNeverRun) {
  auto& runtime = *platform::async::Runtime::Current();
  // Taken before scheduling, so an equal count after shutdown shows that both pending calls have
  // ended, not merely stalled.
  const size_t idle = runtime.LiveTaskCount();
  device_test::QuietLogCapture logs;
  service.DelayedCallAsync(0.0f, [&] { calls.push_back("zero"); });
  service.DelayedCallAsync(5.0f, [&] { calls.push_back("five"); });
  layers.Engine().Shutdown();
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(logs.Contains("Unobserved"));

  // A call made after the quit never runs either.
  service.DelayedCallAsync(0.0f, [&] { calls.push_back("after quit"); });
  EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallServiceTest, ACallbackMayOutliveTheServiceThatScheduledIt) {
  {
    DelayedCallService shortLived;
    // The callback captures the fixture's list, which outlives the inner scope; the service itself
    // is gone before the first of the 6 frames this delay takes.
    shortLived.DelayedCallAsync(0.1f, [&] { calls.push_back("late"); });
  }
  layers.Step(10);
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

TEST_F(DelayedCallServiceTest, AMissingCallbackIsRefusedAndABadDelayIsTakenAsZero) {
  EXPECT_THROW(service.DelayedCallAsync(1.0f, nullptr), platform::ArgumentNullException);

  device_test::QuietLogCapture logs;
  service.DelayedCallAsync(std::numeric_limits<float>::quiet_NaN(), [&] { calls.push_back("nan"); });
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[DelayedCallService] The delay is not a number"));
  layers.Step();
  EXPECT_EQ(calls, std::vector<std::string>{"nan"});
}

TEST_F(DelayedCallServiceTest, ACallbackThatThrowsIsLoggedAndOtherCallsStillRun) {
  device_test::QuietLogCapture logs;
  service.DelayedCallAsync(0.0f, [] { throw std::runtime_error("boom"); });
  // Scheduled after the throwing call and due in the same frame, so it shows that the exception
  // does not stop the rest.
  service.DelayedCallAsync(0.0f, [&] { calls.push_back("after"); });
  layers.Step();
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "boom"));
  EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace game
