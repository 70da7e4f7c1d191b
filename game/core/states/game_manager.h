#pragma once
// Keeps the game state. During Loading neither IsMenu nor IsGame holds, so services that act only in
// the menu or only in a level stay quiet while the loading screen is up.
#include "game/core/states/game_state.h"
#include "platform/base/event.h"

namespace game {

class GameManager {
 public:
  GameState CurrentGameState() const { return _currentGameState; }
  GameState PreviousGameState() const { return _previousGameState; }

  // A change to the state already current is a warning and raises nothing.
  void ChangeState(GameState state);

  bool IsMenu() const { return _currentGameState == GameState::Main; }
  bool IsGame() const {
    return _currentGameState == GameState::PreGameplay || _currentGameState == GameState::Gameplay;
  }
  bool IsGameplay() const { return _currentGameState == GameState::Gameplay; }

  platform::Event<> OnGameStateChanged;

 private:
  GameState _currentGameState = GameState::Empty;
  GameState _previousGameState = GameState::Empty;
};

}  // namespace game
