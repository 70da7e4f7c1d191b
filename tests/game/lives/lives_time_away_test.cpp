// Lives across a time away, end to end over the whole headless game: every life is spent by losing
// levels and giving up, the play button is refused, the game goes to the background, and the next
// start over the same store credits the time away from the close record.
//
// The trusted clock is the device's UTC clock, which a test cannot move; the time away is made by
// moving the stored close time back instead, which is what the recovery measures against.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/level/fail_dialog_view_model.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/gui/button.h"
#include "platform/json/json_text.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using testing_support::HeadlessGame;
using testing_support::HeadlessGameOptions;

struct TimeAwayCase {
  const char* name;
  int refillPeriods;  // whole RecoveryTime periods spent away
  int32_t livesAfter;
};

class LivesTimeAwayTest : public ::testing::TestWithParam<TimeAwayCase> {
 protected:
  HeadlessGame& StartRun() {
    game.reset();
    game = std::make_unique<HeadlessGame>(HeadlessGameOptions{.autoConsent = true, .store = store});
    game->Start();
    WaitForMenu();
    // The levels are lost to the countdown: the first-level tutorial, which holds it, was done before.
    game->Resolve<GameFastData>()->SetIsTutorialCompleted(true);
    return *game;
  }

  void WaitForMenu() {
    auto transitions = game->Resolve<TransitionManager>();
    auto levels = game->Resolve<LevelManager>();
    ASSERT_TRUE(game->StepUntil([&] {
      return Manager().IsMenu() && !levels->CurrentLevel() && !transitions->IsRunning();
    }));
  }

  bool StartLevel() {
    game->Resolve<GameService>()->StartRegularLevel();
    auto levels = game->Resolve<LevelManager>();
    return game->StepUntil([&] { return levels->CurrentLevel() && Manager().IsGameplay(); }, 600);
  }

  // The countdown runs out, the fail dialog opens, and the player gives up.
  void LoseLevelAndGiveUp() {
    auto levels = game->Resolve<LevelManager>();
    auto* level = dynamic_cast<RegularLevel*>(levels->CurrentLevel().get());
    ASSERT_NE(level, nullptr);
    LevelTimer& timer = level->RegularPresenter().Timer();
    timer.Penalty(timer.RemainingTime() + 1.0f);
    auto models = game->Resolve<ViewModelService>();
    std::shared_ptr<FailDialogViewModel> fail;
    ASSERT_TRUE(game->StepUntil([&] {
      if (!models->ContainsType<FailDialogViewModel>(fail) || !fail || !fail->ModelView()) return false;
      auto* button = fail->ModelView()->Parts().RestartButton;
      return button && button->Interactable() && fail->ModelView()->IsShowing();
    }));
    fail->ModelView()->Parts().RestartButton->OnPointerClick();
    // The restart dialog follows; its main-menu button takes the player home.
    std::shared_ptr<RestartDialogViewModel> restart;
    ASSERT_TRUE(game->StepUntil([&] {
      if (!models->ContainsType<RestartDialogViewModel>(restart) || !restart || !restart->ModelView()) return false;
      auto* button = restart->ModelView()->Parts().ExitButton;
      return button && button->Interactable() && restart->ModelView()->IsShowing();
    }));
    restart->ModelView()->Parts().ExitButton->OnPointerClick();
    WaitForMenu();
  }

  GameManager& Manager() { return *game->Resolve<GameManager>(); }
  storage::LifesData& Lives() {
    return *game->Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Lives().GetData();
  }

  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::unique_ptr<HeadlessGame> game;
};

TEST_P(LivesTimeAwayTest, EveryLifeLostRefusesPlayAndTheTimeAwayGivesThemBack) {
  const auto& param = GetParam();
  StartRun();
  auto lives = game->Resolve<LivesService>();
  const int32_t maxLives = lives->MaxLives();
  ASSERT_EQ(lives->LivesCount(), maxLives);

  for (int32_t i = 0; i < maxLives; ++i) {
    ASSERT_TRUE(StartLevel()) << "start " << i;
    LoseLevelAndGiveUp();
    EXPECT_EQ(lives->LivesCount(), maxLives - 1 - i);
  }
  ASSERT_TRUE(lives->IsLivesEmpty());

  auto noLives = game->Resolve<ViewModelService>()->GetOrCreateIfNotExist<LivesDialogViewModel>();
  const bool shownBefore = noLives->View() && noLives->View()->IsShowing();
  EXPECT_FALSE(shownBefore);
  EXPECT_FALSE(StartLevel()) << "no life left: the play button's start is refused";
  EXPECT_TRUE(noLives->View() && noLives->View()->IsShowing()) << "the lives dialog opens instead";
  EXPECT_FALSE(game->Resolve<LevelManager>()->CurrentLevel());

  const float timerAtLeaving = Lives().remainingTime;
  ASSERT_GT(timerAtLeaving, 0.0f);
  ASSERT_LT(timerAtLeaving, static_cast<float>(game->Resolve<LivesSettings>()->RecoveryTime));
  game->Host().Engine().SetFocused(false);
  const int recoveryTime = game->Resolve<LivesSettings>()->RecoveryTime;
  game.reset();

  platform::json::Json close = platform::json::ParseText(store->GetString("close_params"), "close_params");
  ASSERT_FALSE(close.at("isInterruptGameProcess").get<bool>()) << "left from the menu: no level to pay for";
  close["appCloseTimestampUTC"] = close.at("appCloseTimestampUTC").get<int64_t>() - param.refillPeriods * recoveryTime;
  store->SetString("close_params", close.dump());

  StartRun();
  lives = game->Resolve<LivesService>();
  EXPECT_EQ(lives->LivesCount(), param.livesAfter);
  if (param.livesAfter < maxLives) {
    // Whole periods away leave the next life as far off as it was; the real seconds of the test add a little.
    EXPECT_NEAR(Lives().remainingTime, timerAtLeaving, 30.0f);
  } else {
    EXPECT_FLOAT_EQ(Lives().remainingTime, 0.0f);
  }
  EXPECT_TRUE(StartLevel()) << "with a life back the play button starts the level";
}

INSTANTIATE_TEST_SUITE_P(Periods, LivesTimeAwayTest,
                         ::testing::Values(TimeAwayCase{"OnePeriodGivesOneLife", 1, 1},
                                           TimeAwayCase{"ThreePeriodsGiveThree", 3, 3},
                                           TimeAwayCase{"LongerThanAFullRefillStopsAtTheMaximum", 9, 5}),
                         [](const ::testing::TestParamInfo<TimeAwayCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
