/*
 * Plays the game as a finger would: it looks objects up in the running game, turns them into
 * screen points and sends taps, drags and pinches through _player, which runs the frames and
 * records the input. Waits go through _player too, polling game state between frames, so the
 * recording stays in step with the game. The larger moves are chains of smaller ones: the win runs
 * the tutorial, then searches for each animal, then uses the finish dialog, while the pause route
 * starts from the menu move. Points are in pixels from the bottom left, so a smaller y is lower on
 * the screen.
 */
#include "tests/e2e/player_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/device/blocking_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/ads/ad_system.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/tutorial/regular_tutorial_presenter.h"
#include "game/level/tutorial/tutorial_service.h"
#include "game/ui/dialogs/exit/exit_dialog.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/offers/offer_dialog_views.h"
#include "game/ui/dialogs/settings/settings_dialog.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "platform/gui/button.h"
#include "platform/gui/gui_system.h"
#include "platform/host/ad_overlay.h"
#include "platform/host/engine_stack.h"
#include "tests/support/level_taps.h"

namespace e2e {

using platform::Vector2;

// Joined to the state checks in the waits below, because the game can already report the menu or
// gameplay while a transition still runs.
bool PlayerMoves::Settled() { return !_game.Resolve<game::TransitionManager>()->IsRunning(); }

Vector2 PlayerMoves::Screen() {
  const auto& device = _game.Host().Stack().Engine().Device();
  return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

// With the origin at the bottom, the banner's height is also the y of its top edge: a 90 px banner
// gives 110.
float PlayerMoves::AboveTheBanner() {
  const bool banner = _game.Resolve<game::AdSystem>()->Banner()->IsShowing();
  return (banner ? platform::host::AdOverlay::BannerRect(Screen()).height : 0.0f) + 20.0f;
}

// Clear of the screen's edges, of the SDK's banner and of any UI that takes the tap (the HUD at the top).
bool PlayerMoves::InPlayArea(Vector2 point) {
  const Vector2 size = Screen();
  const auto* gui = platform::gui::GuiSystem::TryCurrent();
  // The limits are exclusive: on a 540 px wide screen x must lie between 40 and 500. Without a
  // banner the lower limit is max(60, 20 + 20) = 60; a 90 px banner raises it to 110 + 20 = 130.
  const bool onScreen = point.x > 40 && point.x < size.x - 40 && point.y > std::max(60.0f, AboveTheBanner() + 20.0f) &&
                        point.y < size.y - 60;
  // With no GUI system there is no UI to take the tap, so the bounds alone decide.
  return onScreen && !(gui && gui->Raycast(point));
}

void PlayerMoves::WaitForTheMenu() {
  auto gameManager = _game.Resolve<game::GameManager>();
  ASSERT_TRUE(_player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));
  auto blocking = _game.Resolve<game::BlockingService>();
  // StepUntil tests its predicate before running a frame, so asking about blocking right after the
  // curtain could pass before a menu animation has taken hold of the interface. The second of
  // frames gives it time to do so.
  _player.StepSeconds(1.0);
  ASSERT_TRUE(_player.StepUntil([&] { return !blocking->IsBlocking(); }, 900)) << "the menu takes taps again";
  CloseOfferDialogs();
}

// A menu offer may open on the way back; the player declines it as anyone would, by its close button.
void PlayerMoves::CloseOfferDialogs() {
  // Each round closes at most one dialog, and the first round that finds none ends the loop. The
  // half second before each look lets an offer open. If both kinds show, OfferDialog goes first
  // and the other is left for the next round.
  for (int attempt = 0; attempt < 3; ++attempt) {
    _player.StepSeconds(0.5);
    platform::gui::Button* close = nullptr;
    if (auto* offer = Find<game::OfferDialog>(); offer && offer->IsShowing()) close = offer->CloseButton();
    if (auto* play = Find<game::PlayOfferDialog>(); !close && play && play->IsShowing()) close = play->CloseButton();
    if (!close) return;
    _player.Tap(testing_support::ScreenCentreOf(close->gameObject()));
    _player.StepSeconds(0.6);
  }
}

void PlayerMoves::TapPlayFromTheMenu() {
  WaitForTheMenu();
  // A fatal assertion returns only from the function it stands in, so without this check the move
  // would go on with a menu that never became ready.
  if (::testing::Test::HasFatalFailure()) return;
  auto* tab = Find<game::UIRegularTab>();
  ASSERT_NE(tab, nullptr) << "the menu shows the regular tab";
  ASSERT_NE(tab->PlayButton(), nullptr);
  _player.Tap(testing_support::ScreenCentreOf(tab->PlayButton()->gameObject()));
  auto gameManager = _game.Resolve<game::GameManager>();
  auto levelManager = _game.Resolve<game::LevelManager>();
  // The wait includes CurrentLevel() because Presenter() dereferences it without a check.
  ASSERT_TRUE(
      _player.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel() && Settled(); }));
}

game::LevelRegularPresenter& PlayerMoves::Presenter() {
  // Needs a running regular level: the cast is to a reference, so another kind of level throws
  // std::bad_cast instead of giving null.
  return dynamic_cast<game::RegularLevel&>(*_game.Resolve<game::LevelManager>()->CurrentLevel()).RegularPresenter();
}

// Makes up to eight attempts. Each one measures where the item is now and either taps it and
// returns, or moves the picture and tries again.
void PlayerMoves::FindOnScreen(game::SelectableItem& item) {
  const Vector2 centre{Screen().x / 2, Screen().y * 0.45f};
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Looked up anew on every attempt, since the last drag or pinch moved the picture.
    auto world = testing_support::TapPointOf(item);
    ASSERT_TRUE(world) << item.gameObject().Name();
    const Vector2 screen = testing_support::ScreenOfWorld(*world);
    if (InPlayArea(screen)) {
      _player.Tap(screen);
      // Collection is checked right after the tap's two frames, with no further wait.
      ASSERT_TRUE(item.IsCollected()) << item.gameObject().Name();
      return;
    }
    // The picture follows the finger: a drag by centre - screen brings the item to the centre; a
    // long way is walked in screen-wide strokes.
    const Vector2 half = (centre - screen) * 0.5f;
    auto onScreen = [&](Vector2 p) {
      return Vector2{std::clamp(p.x, 20.0f, Screen().x - 20), std::clamp(p.y, AboveTheBanner(), Screen().y - 20)};
    };
    // An item at the picture's bottom edge stays under the banner or the booster buttons at the
    // whole-picture zoom: once a drag did not bring it clear, zoom in a notch, as a player would, so
    // the picture can move further up.
    const bool underTheBottomBar = screen.x > 0 && screen.x < Screen().x && screen.y < Screen().y * 0.3f;
    // The first attempt never zooms. The drag after the pinch still uses the point measured before
    // it, and the next attempt measures again.
    if (attempt > 0 && underTheBottomBar) {
      _player.Pinch(centre, 100, 200, 10);
      _player.StepSeconds(0.3);
    }
    // A finger that lands on a hint or a button drags nothing: such a stroke starts at the centre.
    const auto* gui = platform::gui::GuiSystem::TryCurrent();
    const bool onUi = gui && gui->Raycast(onScreen(centre - half));
    // Starting at the centre keeps the same direction and length: for the item at 470 the finger
    // goes from 270 to 70. Clamping then leaves such a stroke about half a screen at most.
    const Vector2 from = onUi ? centre : onScreen(centre - half);
    _player.Drag(from, onScreen(onUi ? centre + half * 2.0f : centre + half), 12);
    _player.StepSeconds(0.3);
  }
  FAIL() << "could not bring " << item.gameObject().Name() << " into view";
}

void PlayerMoves::PlayTheTutorial() {
  auto service = _game.Resolve<game::TutorialService>();
  // On a level without this tutorial the move returns before any frame is run.
  if (!service->ContainsType<game::RegularTutorialPresenter>()) return;
  auto tutorial = service->GetAs<game::RegularTutorialPresenter>();
  // The sequence and its current step may both be null while the tutorial starts, so both are
  // checked. A disposed tutorial also ends the wait: true means that the step is ready or that the
  // tutorial is over.
  auto readyStep = [&](int index) {
    return _player.StepUntil([&] {
      const game::StepTutorial* step = tutorial->Sequence() ? tutorial->Sequence()->Current() : nullptr;
      return tutorial->IsDisposed() || (step && step->Index() == index && step->IsReady());
    });
  };
  const Vector2 centre{Screen().x / 2, Screen().y * 0.45f};
  ASSERT_TRUE(readyStep(1)) << "the marked animal's hint shows";
  ASSERT_NE(tutorial->TutorialItem(), nullptr);
  FindOnScreen(*tutorial->TutorialItem());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(readyStep(2)) << "the pinch hint shows";
  _player.Pinch(centre, 100, 260, 10);
  // Both fingers lift on one frame: the camera reports the pinch at the next touch.
  _player.Tap(centre);
  ASSERT_TRUE(readyStep(3)) << "the countdown hint shows";
  _player.Tap(centre);
  ASSERT_TRUE(readyStep(4)) << "the booster hint shows";
  _player.Tap(centre);
  ASSERT_TRUE(_player.StepUntil([&] { return tutorial->IsDisposed(); })) << "the tutorial ends";
  _player.StepSeconds(0.3);
}

void PlayerMoves::WinTheRegularLevelAndLeave() {
  PlayTheTutorial();
  if (::testing::Test::HasFatalFailure()) return;
  std::vector<game::LevelItem*> animals;
  // The list is gathered before the first tap, and the cast drops items of other kinds. It holds
  // plain pointers, so the level must stay alive until the loop ends.
  for (auto& item : Presenter().ViewModel().GetItems()) {
    if (auto* animal = dynamic_cast<game::LevelItem*>(item.Get())) animals.push_back(animal);
  }
  ASSERT_FALSE(animals.empty());
  for (auto* animal : animals) {
    // The animal found during the tutorial is already collected and is not searched for again.
    if (!animal->IsCollected()) FindOnScreen(*animal);
    if (::testing::Test::HasFatalFailure()) return;
    _player.StepSeconds(0.3);
  }
  ASSERT_TRUE(Presenter().IsCompleted());

  // The dialog first shows the character's progress; a tap anywhere goes on to the stars and buttons.
  game::FinishRegularDialog* dialog = nullptr;
  // The single = is meant: each poll stores the dialog it finds, and the pointer from the
  // successful poll is used below.
  ASSERT_TRUE(_player.StepUntil([&] { return (dialog = Find<game::FinishRegularDialog>()) && Settled(); }, 900));
  _player.StepSeconds(1.5);
  // The dialog has two exit buttons, and whichever takes taps is used. If neither does yet, the
  // tap on Blank moves the dialog on and both are looked up again.
  platform::gui::Button* exit = ActiveButton({dialog->Parts().ExitButton, dialog->Parts().ExitButtonWhenFull});
  if (!exit && ActiveButton({dialog->Parts().Blank})) {
    _player.Tap(testing_support::ScreenCentreOf(dialog->Parts().Blank->gameObject()));
    _player.StepSeconds(1.5);
    exit = ActiveButton({dialog->Parts().ExitButton, dialog->Parts().ExitButtonWhenFull});
  }
  ASSERT_NE(exit, nullptr) << "the finish dialog offers the way back";
  _player.StepSeconds(1.0);
  _player.Tap(testing_support::ScreenCentreOf(exit->gameObject()));
  auto gameManager = _game.Resolve<game::GameManager>();
  ASSERT_TRUE(_player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));
}

// Null entries are skipped, so callers may pass dialog parts unchecked. The order of the list is
// the order of preference.
platform::gui::Button* PlayerMoves::ActiveButton(std::initializer_list<platform::gui::Button*> buttons) {
  for (auto* button : buttons) {
    if (button && button->gameObject().ActiveInHierarchy() && button->IsInteractable()) return button;
  }
  return nullptr;
}

// The callback runs on every poll, because the dialog may not exist at first; it must return null
// until the button can be tapped. The button found last is kept through the one-second pause, so
// it has to live until the tap.
void PlayerMoves::TapWhenReady(const std::function<platform::gui::Button*()>& button, const char* what) {
  platform::gui::Button* found = nullptr;
  ASSERT_TRUE(_player.StepUntil([&] {
    found = button();
    return found != nullptr && Settled();
  }))
      << what;
  _player.StepSeconds(1.0);
  _player.Tap(testing_support::ScreenCentreOf(found->gameObject()));
}

void PlayerMoves::LeaveALevelThroughPause() {
  TapPlayFromTheMenu();
  if (::testing::Test::HasFatalFailure()) return;
  auto* screen = Find<game::ContentRegular>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->Pause(), nullptr);
  _player.StepSeconds(1.0);
  _player.Tap(testing_support::ScreenCentreOf(screen->Pause()->gameObject()));
  // The lookup tests the dialog for null before reading its parts, as the dialog opens only some
  // frames after the tap on pause.
  TapWhenReady(
      [&] {
        auto* dialog = Find<game::SettingsDialog>();
        return dialog ? ActiveButton({dialog->Parts().exitButton}) : nullptr;
      },
      "the pause shows the settings dialog with its main-menu button");
  if (::testing::Test::HasFatalFailure()) return;
  TapWhenReady(
      [&] {
        auto* dialog = Find<game::ExitDialog>();
        return dialog ? ActiveButton({dialog->Parts().ExitButton}) : nullptr;
      },
      "main menu asks through the exit dialog");
  if (::testing::Test::HasFatalFailure()) return;
  auto gameManager = _game.Resolve<game::GameManager>();
  ASSERT_TRUE(_player.StepUntil([&] { return gameManager->IsMenu() && Settled(); }));
}

}  // namespace e2e
