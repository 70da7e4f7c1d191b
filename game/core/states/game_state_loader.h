#pragma once
// The only way between the menu and a level. It runs the loading-screen transition, switches touch
// input and the user interface while the screen covers the picture, moves the state machine and
// tells the rest of the game when a switch is complete. Touch input and the user interface are the
// level's and the user interface's, seen through ILevelInput and IGameStateViews.
//
// A load that the transition manager refuses (another transition still runs; it logs that) leaves
// the state as it was and runs no callback.
#include <functional>
#include <memory>

#include "game/core/scenes/scene_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/states/i_game_state_views.h"
#include "game/core/states/i_level_input.h"
#include "game/core/transitions/transition_manager.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class GameStateLoader : public std::enable_shared_from_this<GameStateLoader> {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<GameManager, TransitionManager, SceneManager, ILevelInput, IGameStateViews>;

  GameStateLoader(std::shared_ptr<GameManager> gameManager, std::shared_ptr<TransitionManager> transitionManager,
                  std::shared_ptr<SceneManager> sceneManager, std::shared_ptr<ILevelInput> levelInput,
                  std::shared_ptr<IGameStateViews> stateViews);

  // Starts a menu load and returns at once.
  void LoadMenu(Action onShown, Action onHidden, Action onLoaded);
  // Completes when the work is done and allowed and the fade-out has started, before the state
  // becomes Gameplay. Callers do not wait for it.
  platform::async::Task<void> LoadGame(bool allow, Action onShown, Action onHidden);
  void Allow();

  platform::Event<> OnMenuLoaded;
  platform::Event<> OnOutedOfGameToMenu;
  platform::Event<> OnOutedOfMenuToGame;

 private:
  void SwitchToMenu();
  void SwitchToGame();

  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<TransitionManager> _transitionManager;
  std::shared_ptr<SceneManager> _sceneManager;
  std::shared_ptr<ILevelInput> _levelInput;
  std::shared_ptr<IGameStateViews> _stateViews;
};

}  // namespace game
