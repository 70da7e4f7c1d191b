#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/core/utils/level_extensions.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "tests/game/level_services/level_services_fixture.h"

namespace game::level_services_test {
namespace {


class StuffLevelServiceTest : public LevelServicesFixture {
 protected:
  void SetUp() override {
    if (!stuffService) GTEST_SKIP() << "LevelStuffService is not bound in this build";
  }
  std::vector<int32_t> Completed() {
    auto stuff = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stuff().GetData();
    return stuff ? stuff->levelsCompleted : std::vector<int32_t>{};
  }
  void SetCompleted(size_t index) {
    game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stuff().GetData()->levelsCompleted.at(index) = 1;
  }
};

TEST_F(StuffLevelServiceTest, AWinMarksExactlyThePlayedPictureCountsItAndSavesTheDocument) {
  ASSERT_GE(Completed().size(), 3u);
  SetCompleted(0);
  const int32_t completedBefore = fastData->LevelCompletedCount();
  StartStuffLevel();
  ASSERT_EQ(StuffLevelNow().StuffPresenter().Model().Number(), 2);

  FindStuffItems();

  ASSERT_TRUE(StuffLevelNow().StuffGameplay().IsEnded());
  EXPECT_TRUE(stuffService->IsLevelEnded());
  std::vector<int32_t> expected(Completed().size(), 0);
  expected[0] = 1;
  expected[1] = 1;
  EXPECT_EQ(Completed(), expected);
  EXPECT_EQ(fastData->LevelCompletedCount(), completedBefore + 1);
  const auto document = platform::json::ParseText(game.Store().GetString("data"), "data");
  EXPECT_EQ(document["player_stuff"]["levelsCompleted"][1], 1);
  EXPECT_EQ(document["player_stuff"]["levelsCompleted"][2], 0);
}

TEST_F(StuffLevelServiceTest, AWinSendsFinishWithoutATimeLimitAndShowsTheDialogWhenTheAnimationEnds) {
  platform::LogCapture log;
  StartStuffLevel();
  FindStuffItems();
  game.Step(3);
  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  const auto& p = finishes[0].params;
  EXPECT_EQ(p["result"], "win");
  EXPECT_EQ(p["time_limit"], "0");
  EXPECT_EQ(p["level_type"], "cat");
  EXPECT_EQ(p["game_mode"], "hiddenstuff");
  EXPECT_FLOAT_EQ(p["progress"].get<float>(), 100.0f);
  EXPECT_EQ(Events("level_start").size(), 1u);
  EXPECT_EQ(ShownDialog<FinishStuffDialogViewModel>(), nullptr);

  // The animation takes well under three seconds; then the dialog's exit goes back to the menu.
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishStuffDialogViewModel>() != nullptr; }, 180));
  ShownDialog<FinishStuffDialogViewModel>()->OnExitButtonClick();
  WaitUntilMenu();
  EXPECT_FALSE(stuffService->HasLevel());
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"win"}));
}

TEST_F(StuffLevelServiceTest, LosingTheLastLifeSendsLoseAndOpensTheFailDialogAfterPoint99Seconds) {
  platform::LogCapture log;
  StartStuffLevel();
  LoseStuffLevel();
  game.Step();
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
  EXPECT_FALSE(stuffService->IsLevelEnded());

  StepSeconds(0.85);
  EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  StepSeconds(0.2);
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FailStuffDialogViewModel>() != nullptr; }, 30));
  // The player leaves; a lost level sends no "leave" on its way out.
  ShownDialog<FailStuffDialogViewModel>()->OnExitButtonClick();
  WaitUntilMenu();
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
}

TEST_F(StuffLevelServiceTest, TheDelayedFailDialogNeverOpensOnceItsLevelIsGone) {
  struct Case {
    const char* name;
    bool leaveThroughTheCurtain;  // false: the level is disposed at once
  };
  for (const Case& c : {Case{"left through the curtain", true}, Case{"disposed at once", false}}) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    StartStuffLevel();
    LoseStuffLevel();
    if (c.leaveThroughTheCurtain) {
      // The 0.99 s run out while the curtain covers the leaving level, then the menu is up.
      gameService->LeaveLevel(false);
      WaitUntilMenu();
    } else {
      levelManager->Dispose();
      StepSeconds(1.5);
      EXPECT_FALSE(stuffService->HasLevel());
      // With no level left, leaving only brings the menu back.
      levelManager->LeaveLevel();
      WaitUntilMenu();
    }
    StepSeconds(1.5);
    EXPECT_FALSE(stuffService->HasLevel());
    EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  }
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose", "lose"}));
}

TEST_F(StuffLevelServiceTest, RestoringLivesSendsANewStartAndTheRestoredLevelGetsNoFailDialog) {
  platform::LogCapture log;
  StartStuffLevel();
  LoseStuffLevel();
  stuffService->RestoreLives();
  auto& model = StuffLevelNow().StuffPresenter().Model();
  EXPECT_EQ(model.LivesCount().CurrentValue(), model.LivesCountOnStart());
  EXPECT_FALSE(StuffLevelNow().StuffGameplay().IsEnded());
  StepSeconds(1.5);
  EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  EXPECT_EQ(Events("level_start").size(), 2u);
  // Played on, the level can still be won.
  FindStuffItems();
  game.Step(3);
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose", "win"}));
}

TEST_F(StuffLevelServiceTest, LeavingARunningLevelSendsLeaveWithTheProgressMadeBeforeThePictureWent) {
  StartStuffLevel();
  FindStuffItems(2);
  const float progress = LevelExtensions::GetProgress(StuffLevelNow().StuffPresenter());
  ASSERT_GT(progress, 0.0f);
  ASSERT_LT(progress, 100.0f);

  gameService->LeaveLevel(false);
  WaitUntilMenu();

  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].params["result"], "leave");
  EXPECT_FLOAT_EQ(finishes[0].params["progress"].get<float>(), progress);
  EXPECT_FALSE(stuffService->HasLevel());
  EXPECT_EQ(Completed()[0], 0);
}

TEST_F(StuffLevelServiceTest, RestoringLivesWithNoLevelDoesNothing) {
  platform::LogCapture log;
  stuffService->RestoreLives();
  game.Step(2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[LevelStuffService] No hidden-stuff level"));
  EXPECT_TRUE(Events("level_start").empty());
}

}  // namespace
}  // namespace game::level_services_test
