/*
 * Checks the frame and seconds events of TickableService by stepping the engine a known number of
 * frames and counting handler calls. The frame event follows engine frames, while the seconds
 * event follows scaled game time, 60 frames to the second. The last two tests watch the async
 * runtime's live task count to prove that both loops end. In each test the engine layers are
 * created before the service, so the service is destroyed first.
 */
#include "game/core/tick/tickable_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/runtime.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

TEST(TickableService, TicksEveryFrameAndEverySecondOfGameTime) {
  testing_support::EngineLayers layers;
  TickableService tick;
  int frames = 0, seconds = 0;
  auto a = tick.OnUpdate.Subscribe([&] { ++frames; });
  auto b = tick.OnSecondsTick.Subscribe([&] { ++seconds; });
  layers.Step(121);  // two seconds and a frame at 60 frames a second
  EXPECT_EQ(frames, 121);
  EXPECT_EQ(seconds, 2);
}

TEST(TickableService, TheFirstTicksComeBeforeAnySubscriber) {
  testing_support::EngineLayers layers;
  TickableService tick;
  int seconds = 0;
  auto b = tick.OnSecondsTick.Subscribe([&] { ++seconds; });
  // One frame short of a second. Two more frames make 61, enough for the first tick that a
  // subscriber can see.
  layers.Step(59);
  EXPECT_EQ(seconds, 0);  // the constructor's tick went to nobody
  layers.Step(2);
  EXPECT_EQ(seconds, 1);
}

TEST(TickableService, TimeScaleZeroStallsOnlyTheSeconds) {
  testing_support::EngineLayers layers;
  TickableService tick;
  int frames = 0, seconds = 0;
  auto a = tick.OnUpdate.Subscribe([&] { ++frames; });
  auto b = tick.OnSecondsTick.Subscribe([&] { ++seconds; });
  platform::app::Time::SetTimeScale(0.0f);
  // 300 frames would be five seconds at normal scale. The scale is global state, so it is set back
  // before the checks.
  layers.Step(300);
  platform::app::Time::SetTimeScale(1.0f);
  EXPECT_EQ(frames, 300);
  EXPECT_EQ(seconds, 0);
}

TEST(TickableService, AThrowingHandlerIsLoggedAndNeitherTheOtherHandlersNorTheClockStop) {
  testing_support::EngineLayers layers;
  platform::LogCapture log;
  TickableService tick;
  int frames = 0, seconds = 0, framesAfter = 0, secondsAfter = 0;
  auto a = tick.OnUpdate.Subscribe([&] { ++frames; });
  // The throwing handler sits between two counting ones, so the test covers handlers on both sides
  // of the failure. The same arrangement is used for the seconds event, and each failure is logged
  // separately: 181 for frames and 3 for seconds.
  auto b = tick.OnUpdate.Subscribe([] { throw std::runtime_error("frame write failed"); });
  auto c = tick.OnUpdate.Subscribe([&] { ++framesAfter; });
  auto d = tick.OnSecondsTick.Subscribe([&] { ++seconds; });
  auto e = tick.OnSecondsTick.Subscribe([] { throw std::runtime_error("disk full"); });
  auto f = tick.OnSecondsTick.Subscribe([&] { ++secondsAfter; });

  layers.Step(181);  // three seconds and a frame

  EXPECT_EQ(frames, 181);
  EXPECT_EQ(framesAfter, 181);
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(secondsAfter, 3);
  EXPECT_EQ(log.Count("[TickableService] An OnSecondsTick handler failed: disk full"), 3u);
  EXPECT_EQ(log.Count("[TickableService] An OnUpdate handler failed: frame write failed"), 181u);
}

TEST(TickableService, QuitEndsBothLoops) {
  testing_support::EngineLayers layers;
  auto& runtime = *platform::async::Runtime::Current();
  // The baseline is taken before the service exists, because the engine may have tasks of its own.
  const size_t idle = runtime.LiveTaskCount();
  TickableService tick;
  layers.Step(3);
  EXPECT_GT(runtime.LiveTaskCount(), idle);
  // The service is still alive here, so the count can only fall because of the shutdown, not the
  // destructor.
  layers.Engine().Shutdown();
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
}

TEST(TickableService, DestroyingItEndsItsLoops) {
  testing_support::EngineLayers layers;
  auto& runtime = *platform::async::Runtime::Current();
  const size_t idle = runtime.LiveTaskCount();
  {
    // The inner scope destroys the service while the engine is still running, which separates this
    // case from a quit.
    TickableService tick;
    layers.Step(2);
    ASSERT_GT(runtime.LiveTaskCount(), idle) << "the frame loop and the seconds loop run";
  }
  EXPECT_EQ(runtime.LiveTaskCount(), idle) << "both loops end with the service, not later";
  layers.Step(120);  // nothing left to touch the freed service
  EXPECT_EQ(runtime.LiveTaskCount(), idle);
}

}  // namespace
}  // namespace game
