// A player's way through the real binary: the play button, the cats of level 1 found on screen (the
// picture dragged to bring each into view), the finish dialog's way back to the menu; and a level
// lost to its countdown. The input is found in-process first and replayed by the binary on the
// same frames, which then proves it with what it saved.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/dialogs/restart/restart_dialog.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/menu/ui_tab_button.h"
#include "game/ui/tabs/stuff/start_stuff_hud.h"
#include "game/ui/tabs/stuff/ui_stuff_tab.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/kit/ui_button_component.h"
#include "platform/gui/button.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/json/json_text.h"
#include "tests/e2e/binary_run.h"
#include "tests/e2e/player_moves.h"
#include "tests/e2e/player_script.h"
#include "tests/support/headless_game.h"
#include "tests/support/scene_query.h"

namespace {

using platform::Vector2;
using platform::json::Json;

class PlayerRun : public e2e::BinaryRun {
 protected:
  // The player's way and its replay both run at this time scale: the same game seconds in a quarter
  // of the frames, so a level's whole countdown is waited out in seconds.
  static constexpr double kTimeScale = 4.0;

  PlayerRun() {
    game.Start();
    gameManager = game.Resolve<game::GameManager>();
    levelManager = game.Resolve<game::LevelManager>();
    transitions = game.Resolve<game::TransitionManager>();
  }

  // The binary replays the script over a data folder of its own, a few frames past its end.
  void ReplayInTheBinary(const std::string& name) {
    const auto script = dataDir / (name + ".input");
    std::ofstream(script) << player.Text();
    // The binary's last frame is kept next to the tests to look at.
    const auto screenshots = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(screenshots);
    ASSERT_EQ(Run("--auto-consent --time-scale " + std::to_string(kTimeScale) + " --frames " +
                  std::to_string(player.Frame() + 30) + " --input " + Quoted(script) +
                  " --screenshot " + Quoted(screenshots / ("e2e_" + name + ".png"))),
              0)
        << Output();
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr, .timeScale = kTimeScale}};
  e2e::PlayerScript player{game};
  std::shared_ptr<game::GameManager> gameManager;
  std::shared_ptr<game::LevelManager> levelManager;
  std::shared_ptr<game::TransitionManager> transitions;
  e2e::PlayerMoves moves{game, player};
};

TEST_F(PlayerRun, TheBinaryWinsLevelOneByScreenTapsAndReturnsToTheMenuWithTheNextLevelAndAStarSaved) {
  moves.TapPlayFromTheMenu();
  ASSERT_EQ(moves.Presenter().Model().Number(), 1);
  moves.WinTheRegularLevelAndLeave();
  if (HasFatalFailure()) return;

  ReplayInTheBinary("win");
  EXPECT_EQ(Read("player_level"), "2");
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_stars"]["StarsCount"], 1);
  const auto finishes = AnalyticsLines("level_finish");
  ASSERT_EQ(finishes.size(), 1u) << Output();
  EXPECT_EQ(finishes[0]["params"]["result"], "win");
  EXPECT_EQ(finishes[0]["params"]["level_number"], 1);
}

TEST_F(PlayerRun, TheBinaryLosesLevelOneToTheCountdownAndGivingUpCostsALife) {
  moves.TapPlayFromTheMenu();
  // A first start: the countdown runs once the tutorial is done.
  moves.PlayTheTutorial();
  if (HasFatalFailure()) return;
  player.StepSeconds(moves.Presenter().Timer().RemainingTime() + 1.0);
  platform::gui::Button* giveUp = nullptr;
  ASSERT_TRUE(player.StepUntil(
      [&] {
        auto* dialog = moves.Find<game::FailDialog>();
        giveUp = dialog ? moves.ActiveButton({dialog->Parts().RestartButton}) : nullptr;
        return giveUp != nullptr && moves.Settled();
      },
      900))
      << "the fail dialog shows";
  player.StepSeconds(1.0);
  player.Tap(testing_support::ScreenCentreOf(giveUp->gameObject()));
  // The restart dialog offers the level again; its main-menu button goes home.
  platform::gui::Button* mainMenu = nullptr;
  ASSERT_TRUE(player.StepUntil([&] {
    auto* dialog = moves.Find<game::RestartDialog>();
    mainMenu = dialog ? moves.ActiveButton({dialog->Parts().ExitButton}) : nullptr;
    return mainMenu != nullptr && moves.Settled();
  })) << "the restart dialog shows";
  player.StepSeconds(1.0);
  player.Tap(testing_support::ScreenCentreOf(mainMenu->gameObject()));
  ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && moves.Settled(); }));

  ReplayInTheBinary("lose");
  EXPECT_EQ(Read("player_level"), "1");
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_lifes"]["LivesCount"], 4);
  const auto finishes = AnalyticsLines("level_finish");
  ASSERT_FALSE(finishes.empty()) << Output();
  EXPECT_EQ(finishes[0]["params"]["result"], "lose");
  EXPECT_EQ(finishes[0]["params"]["level_number"], 1);
}

}  // namespace

namespace {

TEST_F(PlayerRun, FiveWinsUnlockTheRoomsTabAndTheBinaryPlaysARoomToAWin) {
  for (int level = 1; level <= 5; ++level) {
    moves.TapPlayFromTheMenu();
    if (HasFatalFailure()) return;
    ASSERT_EQ(moves.Presenter().Model().Number(), level);
    moves.WinTheRegularLevelAndLeave();
    if (HasFatalFailure()) return;
  }
  ASSERT_FALSE(game.Resolve<game::StarsProgressionService>()->IsStuffTabLocked());

  auto* roomsButton = game.Resolve<game::NavigationTabButtons>()->Button(game::MenuScreenTabsService::kStuffTabIndex);
  ASSERT_NE(roomsButton, nullptr);
  ASSERT_FALSE(roomsButton->IsLocked()) << "five stars unlock the rooms tab";
  moves.WaitForTheMenu();
  if (HasFatalFailure()) return;
  player.Tap(testing_support::ScreenCentreOf(roomsButton->gameObject()));
  player.StepSeconds(1.0);
  auto* rooms = moves.Find<game::UIStuffTab>();
  ASSERT_NE(rooms, nullptr);
  ASSERT_TRUE(rooms->gameObject().ActiveInHierarchy()) << "the rooms tab is on screen";
  ASSERT_NE(rooms->StartButton(), nullptr);
  ASSERT_TRUE(rooms->StartButton()->IsInteractable) << "the first room's first level can start";
  player.Tap(testing_support::ScreenCentreOf(rooms->StartButton()->gameObject()));
  ASSERT_TRUE(player.StepUntil(
      [&] { return gameManager->IsGameplay() && levelManager->CurrentLevel() && moves.Settled(); }));

  auto level = std::dynamic_pointer_cast<game::StuffLevel>(levelManager->CurrentLevel());
  ASSERT_NE(level, nullptr) << "the rooms tab starts a hidden-stuff level";
  game::LevelStuffImage* picture = level->StuffPresenter().Image();
  ASSERT_NE(picture, nullptr);
  // Goal by goal, so a step-by-step picture is won the same way.
  for (const game::StuffGoal& goal : picture->goals) {
    for (const auto& item : goal.goals) {
      if (item->IsCollected()) continue;
      moves.FindOnScreen(*item);
      if (HasFatalFailure()) return;
      player.StepSeconds(0.5);
    }
  }
  game::FinishStuffDialog* dialog = nullptr;
  ASSERT_TRUE(
      player.StepUntil([&] { return (dialog = moves.Find<game::FinishStuffDialog>()) && moves.Settled(); }, 900));
  player.StepSeconds(1.5);
  ASSERT_NE(moves.ActiveButton({dialog->ExitButton()}), nullptr);
  player.Tap(testing_support::ScreenCentreOf(dialog->ExitButton()->gameObject()));
  ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && moves.Settled(); }));

  ReplayInTheBinary("rooms");
  EXPECT_EQ(Read("player_level"), "6");
  const Json data = platform::json::ParseText(Read("data"), "data");
  EXPECT_EQ(data["player_stars"]["StarsCount"], 5);
  EXPECT_EQ(data["player_stuff"]["levelsCompleted"][0], 1) << data["player_stuff"].dump();
  const auto finishes = AnalyticsLines("level_finish");
  ASSERT_EQ(finishes.size(), 6u) << Output();
  EXPECT_EQ(finishes.back()["params"]["result"], "win");
  EXPECT_EQ(finishes.back()["params"]["game_mode"], "hiddenstuff");
}

}  // namespace
