/*
 * Moves the game between menu and level by handing the transition manager two callbacks. The first
 * runs under the loading screen and switches input, views and state; the second runs once the
 * screen is gone and raises the events. Both hold the loader weakly, so a loader destroyed during
 * a transition is not kept alive and its callbacks do nothing.
 */
#include "game/core/states/game_state_loader.h"

#include "game/core/class_extensions.h"

namespace game {

GameStateLoader::GameStateLoader(std::shared_ptr<GameManager> gameManager,
                                 std::shared_ptr<TransitionManager> transitionManager,
                                 std::shared_ptr<SceneManager> sceneManager, std::shared_ptr<ILevelInput> levelInput,
                                 std::shared_ptr<IGameStateViews> stateViews)
    : _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _transitionManager(ClassExtensions::ThrowIfNull(transitionManager)),
      _sceneManager(ClassExtensions::ThrowIfNull(sceneManager)),
      _levelInput(ClassExtensions::ThrowIfNull(levelInput)),
      _stateViews(ClassExtensions::ThrowIfNull(stateViews)) {}

void GameStateLoader::SwitchToMenu() {
  _levelInput->Enable(false);
  _stateViews->SetStateToMenu();
  // The state changes last, so its listeners find input and views already switched.
  _gameManager->ChangeState(GameState::Main);
}

void GameStateLoader::SwitchToGame() {
  _levelInput->Enable(true);
  _stateViews->SetStateToGame();
  _gameManager->ChangeState(GameState::PreGameplay);
}

void GameStateLoader::LoadMenu(Action onShown, Action onHidden, Action onLoaded) {
  // Taken before the change to Loading, during which IsGame is false; read later, it would lose
  // where the player came from.
  const bool wasInGame = _gameManager->IsGame();
  // Loading only for a transition that will run: a refused one never reaches its callbacks, and
  // the state would stay Loading for good.
  if (!_transitionManager->IsRunning()) _gameManager->ChangeState(GameState::Loading);

  // Needs a loader owned by a shared_ptr; otherwise the weak pointer is empty and both callbacks
  // return at once.
  std::weak_ptr<GameStateLoader> weak = weak_from_this();
  auto shown = [weak, onShown = std::move(onShown)] {
    auto self = weak.lock();
    if (!self) return;
    self->SwitchToMenu();
    if (onShown) onShown();
  };
  // The caller's callback runs before the events. A load from a level raises OnOutedOfGameToMenu
  // and then OnMenuLoaded; a load from any other state raises only OnMenuLoaded.
  auto hidden = [weak, wasInGame, onHidden = std::move(onHidden)] {
    auto self = weak.lock();
    if (!self) return;
    if (onHidden) onHidden();
    if (wasInGame) self->OnOutedOfGameToMenu.Raise();
    self->OnMenuLoaded.Raise();
  };
  if (SceneManagerExtensions::IsMenu(*_sceneManager)) {
    _transitionManager->StartInfinityLoadingFictAsync(true, std::move(shown), std::move(hidden), std::move(onLoaded))
        .Forget();
  } else {
    _transitionManager
        ->StartInfinityLoadingToSceneAsync(SceneManager::kGameSceneBuildIndex, std::move(shown), std::move(hidden),
                                           std::move(onLoaded))
        .Forget();
  }
}

// From the menu the state runs Main, Loading, PreGameplay, Gameplay. With allow false, the
// transition waits for Allow() before it can finish.
platform::async::Task<void> GameStateLoader::LoadGame(bool allow, Action onShown, Action onHidden) {
  const bool wasInMenu = _gameManager->IsMenu();
  if (!_transitionManager->IsRunning()) _gameManager->ChangeState(GameState::Loading);

  std::weak_ptr<GameStateLoader> weak = weak_from_this();
  auto shown = [weak, onShown = std::move(onShown)] {
    auto self = weak.lock();
    if (!self) return;
    self->SwitchToGame();
    if (onShown) onShown();
  };
  auto hidden = [weak, wasInMenu, onHidden = std::move(onHidden)] {
    auto self = weak.lock();
    if (!self) return;
    // Set before the callback and the event, so their handlers already see IsGameplay() as true.
    self->_gameManager->ChangeState(GameState::Gameplay);
    if (onHidden) onHidden();
    if (wasInMenu) self->OnOutedOfMenuToGame.Raise();
  };
  co_await _transitionManager->StartInfinityLoadingFictAsync(allow, std::move(shown), std::move(hidden), nullptr);
}

void GameStateLoader::Allow() { _transitionManager->Allow(); }

}  // namespace game
