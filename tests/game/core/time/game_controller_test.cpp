/*
 * Drives a GameController frame by frame and checks the session count, the play time and the daily
 * reset it produces. The engine layers supply frames and focus changes, TickableService turns the
 * frames into seconds ticks, and the results are read from the saved fast data or from the log.
 * The calendar date comes from the fixture's own clock, so stepping frames never moves the date; a
 * test changes it by assigning now.
 */
#include "game/core/controller/game_controller.h"

#include <gtest/gtest.h>

#include "game/core/time/timestamp.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/engine_layers.h"
#include "tests/support/first_launch_writers.h"

namespace game {
namespace {

class GameControllerTest : public ::testing::Test {
 protected:
  // The fast data and the document are built over the same store, so making that store fail
  // affects both.
  GameControllerTest()
      : store(std::make_shared<platform::storage::MemoryPreferenceStore>()),
        data(std::make_shared<GamePlayDataService>(
            std::make_shared<GameFastData>(store),
            std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters()))),
        tick(std::make_shared<TickableService>()) {}

  // The clock lambda reads now through the fixture at each call, so a later change to now reaches
  // a controller that already exists.
  std::shared_ptr<GameController> MakeController() {
    auto controller = std::make_shared<GameController>(data, tick);
    controller->SetLocalClockForTests([this] { return now; });
    return controller;
  }

  // Declared first, so the engine is up before the services are built and is torn down after them.
  testing_support::EngineLayers layers;
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store;
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<TickableService> tick;
  DateTime now = Timestamp::GetDateTimeLocal(1798675200);  // 2026-12-31 00:00 local
};

TEST_F(GameControllerTest, EachCreationIsOneSession) {
  MakeController()->Dispose();
  MakeController()->Dispose();
  EXPECT_EQ(data->GameFastData()->SessionsCount(), 2);
}

TEST_F(GameControllerTest, PlayTimeGrowsOnceASecondOfGameTimeAndStopsAtTimeScaleZero) {
  auto controller = MakeController();
  // At 60 frames a second, 181 frames are three seconds and one extra frame, which carries the
  // third tick past its boundary.
  layers.Step(60 * 3 + 1);
  EXPECT_EQ(data->GameFastData()->PlayTime(), 3);
  platform::app::Time::SetTimeScale(0.0f);
  layers.Step(600);
  platform::app::Time::SetTimeScale(1.0f);
  EXPECT_EQ(data->GameFastData()->PlayTime(), 3);
  controller->Dispose();
}

TEST_F(GameControllerTest, PlayTimeThatCannotBeWrittenIsLostOnlyForThoseSeconds) {
  platform::LogCapture log;
  auto controller = MakeController();
  layers.Step(60 * 2 + 1);
  ASSERT_EQ(data->GameFastData()->PlayTime(), 2);

  store->SetFailWrites(true);  // a full disk: the store throws on every write
  // Two ticks fail here, one log entry each. Their seconds are not made up later: the final value
  // is 2 + 3 = 5, not 7.
  layers.Step(60 * 2);
  store->SetFailWrites(false);
  EXPECT_EQ(data->GameFastData()->PlayTime(), 2);
  EXPECT_EQ(log.Count("[TickableService] An OnSecondsTick handler failed"), 2u);

  layers.Step(60 * 3);
  EXPECT_EQ(data->GameFastData()->PlayTime(), 5) << "the seconds tick went on once the store took writes again";
  controller->Dispose();
}

TEST_F(GameControllerTest, TheFirstTickOfAFirstLaunchResetsTheDayOnce) {
  platform::LogCapture log;
  auto controller = MakeController();
  EXPECT_EQ(controller->LastCloseDate(), Timestamp::Epoch() + std::chrono::microseconds(0));
  // Three ticks pass but only one reset is logged, so the first reset must also mark the day as
  // handled.
  layers.Step(60 * 3 + 1);
  EXPECT_EQ(log.Count("[GameController] Reset day statistics!"), 1u);
  controller->Dispose();
}

TEST_F(GameControllerTest, ASessionAcrossMidnightResetsOnceAtTheFirstTickAfterIt) {
  auto controller = MakeController();
  // This uses up the first-launch reset before the log capture begins, so the counts below cover
  // only the midnight change.
  layers.Step(61);  // the 1970 reset
  platform::LogCapture log;
  now = now + std::chrono::hours(23) + std::chrono::minutes(59);
  layers.Step(120);
  EXPECT_EQ(log.Count("Reset day statistics"), 0u);
  // The clock goes from 23:59 on 31 December to 00:01 on 1 January. Two ticks follow, and only the
  // first may reset.
  now = now + std::chrono::minutes(2);
  layers.Step(120);
  EXPECT_EQ(log.Count("Reset day statistics"), 1u);
  controller->Dispose();
}

TEST_F(GameControllerTest, FocusGainedRereadsTheCloseDate) {
  auto controller = MakeController();
  layers.Step(61);
  // GetData is copied into a local here, so the edited date has to be put back with SetData.
  auto close = data->GameFastData()->CloseParams()->GetData();
  close.appCloseTimestampLocal = 1798675200 - 86400;  // closed the day before
  data->GameFastData()->CloseParams()->SetData(close);
  platform::LogCapture log;
  // The clock stays on 31 December throughout, so the reset can only come from the stored date of
  // 30 December being read again.
  layers.Engine().SetFocused(false);
  layers.Engine().SetFocused(true);
  layers.Step(61);
  EXPECT_EQ(log.Count("Reset day statistics"), 1u);
  controller->Dispose();
}

}  // namespace
}  // namespace game
