#pragma once
// What a player does on screen, found in the in-process game and written into its PlayerScript:
// waits for the menu, taps play, brings each hidden item into view and taps it, leaves a won level
// by its finish dialog. The end-to-end tests replay the script in the real binary, headless or in a
// window, and check what it saved.
//
//   testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
//   e2e::PlayerScript player{game};
//   e2e::PlayerMoves moves{game, player};
//   game.Start();
//   moves.TapPlayFromTheMenu();
//   moves.WinTheRegularLevelAndLeave();        // then player.Text() is the way through level 1
//
// The moves fail the running test with gtest assertions; a caller checks
// ::testing::Test::HasFatalFailure() before it goes on. Main thread only; the game and the script
// must outlive this.
#include <functional>
#include <initializer_list>

#include "platform/base/vector.h"
#include "tests/e2e/player_script.h"
#include "tests/support/headless_game.h"
#include "tests/support/scene_query.h"

namespace game {
class LevelRegularPresenter;
class SelectableItem;
}  // namespace game
namespace platform::gui {
class Button;
}

namespace e2e {

class PlayerMoves {
 public:
  PlayerMoves(testing_support::HeadlessGame& game, PlayerScript& player) : _game(game), _player(player) {}

  template <typename T>
  T* Find() {
    return testing_support::FindInScenes<T>(_game.Host().Stack().World());
  }
  // No transition runs.
  bool Settled();
  platform::Vector2 Screen();
  // The lowest height a tap may have so it misses the SDK's banner (20 when no banner shows).
  float AboveTheBanner();
  // Clear of the HUD at the top, of the banner and of the screen's edges.
  bool InPlayArea(platform::Vector2 point);

  // The menu after its curtain, once its animations (a star flying into the polaroid, a completed
  // picture) no longer hold the interface.
  void WaitForTheMenu();
  void TapPlayFromTheMenu();
  game::LevelRegularPresenter& Presenter();
  // Drags the picture until the item's tap point sits in the play area, then taps it there.
  void FindOnScreen(game::SelectableItem& item);
  // Declines whatever menu offer opened.
  void CloseOfferDialogs();
  // The first-level tutorial's four steps when it runs (the marked animal, a pinch, two taps);
  // nothing on any other level.
  void PlayTheTutorial();
  // The tutorial when it runs, then the animals of the running regular level found one by one, then
  // the finish dialog's way back.
  void WinTheRegularLevelAndLeave();
  // Waits for the button to take taps with no transition running, lets its dialog settle, taps it.
  void TapWhenReady(const std::function<platform::gui::Button*()>& button, const char* what);
  // From the menu into the level and out through pause, settings' main menu and the exit dialog.
  void LeaveALevelThroughPause();
  // The first of the buttons that is on screen and takes taps.
  platform::gui::Button* ActiveButton(std::initializer_list<platform::gui::Button*> buttons);

 private:
  testing_support::HeadlessGame& _game;
  PlayerScript& _player;
};

}  // namespace e2e
