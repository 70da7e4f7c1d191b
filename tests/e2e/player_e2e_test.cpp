// A player's way through the real binary: the play button, the cats of level 1 found on screen (the
// picture dragged to bring each into view), the finish dialog's way back to the menu; and a level
// lost to its countdown. The input is found in-process first and replayed by the binary on the
// same frames, which then proves it with what it saved.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "game/core/device/blocking_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/menu/ui_tab_button.h"
#include "game/ui/tabs/stuff/start_stuff_hud.h"
#include "game/ui/tabs/stuff/ui_stuff_tab.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "platform/host/ad_overlay.h"
#include "platform/gui/button.h"
#include "platform/host/engine_stack.h"
#include "platform/json/json_text.h"
#include "tests/e2e/binary_run.h"
#include "tests/e2e/player_script.h"
#include "tests/support/headless_game.h"
#include "tests/support/level_taps.h"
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

  template <typename T>
  T* Find() {
    return testing_support::FindInScenes<T>(game.Host().Stack().World());
  }
  bool Settled() const { return !transitions->IsRunning(); }
  Vector2 Screen() {
    const auto& device = game.Host().Stack().Engine().Device();
    return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
  }
  // Clear of the HUD at the top, of the ad banner at the bottom (a tap there is the banner's) and of
  // the screen's edges.
  float AboveTheBanner() { return platform::host::AdOverlay::BannerRect(Screen()).height + 20.0f; }
  bool InPlayArea(Vector2 point) {
    const Vector2 size = Screen();
    return point.x > 40 && point.x < size.x - 40 && point.y > std::max(60.0f, AboveTheBanner()) &&
           point.y < size.y - 190;
  }

  // The menu after its curtain, once its animations (a star flying into the polaroid, a completed
  // picture) no longer hold the interface.
  void WaitForTheMenu() {
    ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));
    auto blocking = game.Resolve<game::BlockingService>();
    player.StepSeconds(1.0);
    ASSERT_TRUE(player.StepUntil([&] { return !blocking->IsBlocking(); }, 900)) << "the menu takes taps again";
  }

  void TapPlayFromTheMenu() {
    WaitForTheMenu();
    if (HasFatalFailure()) return;
    auto* tab = Find<game::UIRegularTab>();
    ASSERT_NE(tab, nullptr) << "the menu shows the regular tab";
    ASSERT_NE(tab->PlayButton(), nullptr);
    player.Tap(testing_support::ScreenCentreOf(tab->PlayButton()->gameObject()));
    ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel() && Settled(); }));
  }

  game::LevelRegularPresenter& Presenter() const {
    return dynamic_cast<game::RegularLevel&>(*levelManager->CurrentLevel()).RegularPresenter();
  }

  // Drags the picture until the item's tap point sits in the play area, then taps it there.
  void FindOnScreen(game::SelectableItem& item) {
    const Vector2 centre{Screen().x / 2, Screen().y * 0.45f};
    for (int attempt = 0; attempt < 6; ++attempt) {
      auto world = testing_support::TapPointOf(item);
      ASSERT_TRUE(world) << item.gameObject().Name();
      const Vector2 screen = testing_support::ScreenOfWorld(*world);
      if (InPlayArea(screen)) {
        player.Tap(screen);
        ASSERT_TRUE(item.IsCollected()) << item.gameObject().Name();
        return;
      }
      // The picture follows the finger: a drag by centre - screen brings the item to the centre; a
      // long way is walked in screen-wide strokes.
      const Vector2 half = (centre - screen) * 0.5f;
      auto onScreen = [&](Vector2 p) {
        return Vector2{std::clamp(p.x, 20.0f, Screen().x - 20), std::clamp(p.y, AboveTheBanner(), Screen().y - 20)};
      };
      // An item at the picture's bottom edge stays under the banner at the whole-picture zoom: zoom in a
      // notch, as a player would, so the picture can move up.
      if (attempt > 0 && screen.y < AboveTheBanner()) {
        player.Pinch(centre, 100, 200, 10);
        player.StepSeconds(0.3);
      }
      player.Drag(onScreen(centre - half), onScreen(centre + half), 12);
      player.StepSeconds(0.3);
    }
    FAIL() << "could not bring " << item.gameObject().Name() << " into view";
  }

  // The cats of the running regular level found one by one, then the finish dialog's way back.
  void WinTheRegularLevelAndLeave() {
    std::vector<game::LevelItem*> animals;
    for (auto& item : Presenter().ViewModel().GetItems()) {
      if (auto* animal = dynamic_cast<game::LevelItem*>(item.Get())) animals.push_back(animal);
    }
    ASSERT_FALSE(animals.empty());
    for (auto* animal : animals) {
      if (!animal->IsCollected()) FindOnScreen(*animal);
      if (HasFatalFailure()) return;
      player.StepSeconds(0.3);
    }
    ASSERT_TRUE(Presenter().IsCompleted());

    // The dialog first shows the character's progress; a tap anywhere goes on to the stars and buttons.
    game::FinishRegularDialog* dialog = nullptr;
    ASSERT_TRUE(player.StepUntil([&] { return (dialog = Find<game::FinishRegularDialog>()) && Settled(); }, 900));
    player.StepSeconds(1.5);
    platform::gui::Button* exit = ActiveButton({dialog->Parts().ExitButton, dialog->Parts().ExitButtonWhenFull});
    if (!exit && ActiveButton({dialog->Parts().Blank})) {
      player.Tap(testing_support::ScreenCentreOf(dialog->Parts().Blank->gameObject()));
      player.StepSeconds(1.5);
      exit = ActiveButton({dialog->Parts().ExitButton, dialog->Parts().ExitButtonWhenFull});
    }
    ASSERT_NE(exit, nullptr) << "the finish dialog offers the way back";
    player.StepSeconds(1.0);
    player.Tap(testing_support::ScreenCentreOf(exit->gameObject()));
    ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));
  }

  platform::gui::Button* ActiveButton(std::initializer_list<platform::gui::Button*> buttons) {
    for (auto* button : buttons) {
      if (button && button->gameObject().ActiveInHierarchy() && button->IsInteractable()) return button;
    }
    return nullptr;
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
};

TEST_F(PlayerRun, TheBinaryWinsLevelOneByScreenTapsAndReturnsToTheMenuWithTheNextLevelAndAStarSaved) {
  TapPlayFromTheMenu();
  ASSERT_EQ(Presenter().Model().Number(), 1);
  WinTheRegularLevelAndLeave();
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
  TapPlayFromTheMenu();
  player.StepSeconds(Presenter().Timer().RemainingTime() + 1.0);
  platform::gui::Button* giveUp = nullptr;
  ASSERT_TRUE(player.StepUntil(
      [&] {
        auto* dialog = Find<game::FailDialog>();
        giveUp = dialog ? ActiveButton({dialog->Parts().RestartButton}) : nullptr;
        return giveUp != nullptr && Settled();
      },
      900))
      << "the fail dialog shows";
  player.StepSeconds(1.0);
  player.Tap(testing_support::ScreenCentreOf(giveUp->gameObject()));
  ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));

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
    TapPlayFromTheMenu();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Presenter().Model().Number(), level);
    WinTheRegularLevelAndLeave();
    if (HasFatalFailure()) return;
  }
  ASSERT_FALSE(game.Resolve<game::StarsProgressionService>()->IsStuffTabLocked());

  auto* roomsButton = game.Resolve<game::NavigationTabButtons>()->Button(game::MenuScreenTabsService::kStuffTabIndex);
  ASSERT_NE(roomsButton, nullptr);
  ASSERT_FALSE(roomsButton->IsLocked()) << "five stars unlock the rooms tab";
  WaitForTheMenu();
  if (HasFatalFailure()) return;
  // The tab bar sits under the banner; its buttons take taps on their part above it.
  const Vector2 roomsCentre = testing_support::ScreenCentreOf(roomsButton->gameObject());
  player.Tap({roomsCentre.x, std::max(roomsCentre.y, AboveTheBanner() - 10.0f)});
  player.StepSeconds(1.0);
  auto* rooms = Find<game::UIStuffTab>();
  ASSERT_NE(rooms, nullptr);
  ASSERT_TRUE(rooms->gameObject().ActiveInHierarchy()) << "the rooms tab is on screen";
  ASSERT_NE(rooms->StartButton(), nullptr);
  ASSERT_TRUE(rooms->StartButton()->IsInteractable) << "the first room's first level can start";
  player.Tap(testing_support::ScreenCentreOf(rooms->StartButton()->gameObject()));
  ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel() && Settled(); }));

  auto level = std::dynamic_pointer_cast<game::StuffLevel>(levelManager->CurrentLevel());
  ASSERT_NE(level, nullptr) << "the rooms tab starts a hidden-stuff level";
  game::LevelStuffImage* picture = level->StuffPresenter().Image();
  ASSERT_NE(picture, nullptr);
  // Goal by goal, so a step-by-step picture is won the same way.
  for (const game::StuffGoal& goal : picture->goals) {
    for (const auto& item : goal.goals) {
      if (item->IsCollected()) continue;
      FindOnScreen(*item);
      if (HasFatalFailure()) return;
      player.StepSeconds(0.5);
    }
  }
  game::FinishStuffDialog* dialog = nullptr;
  ASSERT_TRUE(player.StepUntil([&] { return (dialog = Find<game::FinishStuffDialog>()) && Settled(); }, 900));
  player.StepSeconds(1.5);
  ASSERT_NE(ActiveButton({dialog->ExitButton()}), nullptr);
  player.Tap(testing_support::ScreenCentreOf(dialog->ExitButton()->gameObject()));
  ASSERT_TRUE(player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));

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
