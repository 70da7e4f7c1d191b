/*
 * Moves the game from one state to another, remembers the state it left and tells listeners, who
 * read both states from the manager because the event carries no arguments.
 */
#include "game/core/states/game_manager.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Empty: return "Empty";
    case GameState::Main: return "Main";
    case GameState::Loading: return "Loading";
    case GameState::PreGameplay: return "PreGameplay";
    case GameState::Gameplay: return "Gameplay";
  }
  // Reached only by a value outside the enumerators, such as one cast from a stored int.
  return "Unknown";
}

void GameManager::ChangeState(GameState state) {
  if (state == _currentGameState) {
    platform::Log::Warning(
        platform::Format("[GameManager] Try to set state: {0}, but it's already setted.", GameStateName(state)));
    // Leaving early also keeps the previous state; otherwise a repeated change would make both
    // states equal.
    return;
  }
  _previousGameState = _currentGameState;
  _currentGameState = state;
  // Raised last, so handlers already see the new current and previous states.
  OnGameStateChanged.Raise();
}

}  // namespace game
