#pragma once
// The only way between the menu and a level. It runs the loading-screen transition, switches touch
// input and the user interface while the screen covers the picture, moves the state machine and
// tells the rest of the game when a switch is complete.
#include <functional>
#include <memory>

#include "game/core/scenes/scene_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/ui/view_builder.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class GameStateLoader : public std::enable_shared_from_this<GameStateLoader> {
 public:
  using Action = std::function<void()>;
  using Inject =
      platform::di::Deps<GameManager, TransitionManager, SceneManager, TouchLevelController, ViewBuilder>;

  GameStateLoader(std::shared_ptr<GameManager> gameManager, std::shared_ptr<TransitionManager> transitionManager,
                  std::shared_ptr<SceneManager> sceneManager,
                  std::shared_ptr<TouchLevelController> touchLevelController,
                  std::shared_ptr<ViewBuilder> viewBuilder);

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
  std::shared_ptr<TouchLevelController> _touchLevelController;
  std::shared_ptr<ViewBuilder> _viewBuilder;
};

}  // namespace game
