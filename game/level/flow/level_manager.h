#pragma once
// LevelManager: owns the one current level. Every start, restart and leave runs behind the loading
// curtain of GameStateLoader: the old level is disposed and the new one built while the curtain
// covers the screen, and the level starts once the curtain has gone.
//
//   levelManager->StartRegularLevel();                    // builds the stored level number's picture
//   levelManager->OnEndLoading.Subscribe([] { ... });     // curtain gone, level running
//   levelManager->LeaveLevel();                           // back to the menu
//
// A build that fails is logged, whatever it had made is destroyed by its builder, the curtain is
// let go and the game goes back to the menu, so the loading screen never stays up for ever.
// A move that arrives while the curtain of another is still up (it rises, or the level is being
// built under it) is refused with a warning before it changes anything: the move under way ends as
// it began. Leaving or disposing with no current level does nothing. Main thread only.
#include <functional>
#include <memory>

#include "game/core/factory/asset_manager.h"
#include "game/core/pause/pause_service.h"
#include "game/core/states/game_state_loader.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/data/level_type.h"
#include "game/level/flow/level_builder_service.h"
#include "game/level/play/level_interfaces.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class LevelManager final : public platform::di::IDisposable, public std::enable_shared_from_this<LevelManager> {
 public:
  using Action = std::function<void()>;
  using Inject =
      platform::di::Deps<GameStateLoader, TransitionManager, PauseService, LevelBuilderService, AssetManager>;

  LevelManager(std::shared_ptr<GameStateLoader> gameStateLoader, std::shared_ptr<TransitionManager> transitionManager,
               std::shared_ptr<PauseService> pauseService, std::shared_ptr<LevelBuilderService> levelBuilderService,
               std::shared_ptr<AssetManager> assetManager);

  platform::Event<> OnStartLoading;
  platform::Event<> OnEndLoading;
  platform::Event<> OnStartLeaving;
  platform::Event<> OnLeaved;

  bool IsCompletingState() const { return _isCompletingState; }
  const std::shared_ptr<ILevel>& CurrentLevel() const { return _currentLevel; }
  LevelType CurrentType() const { return _currentType; }
  LevelType PreviousType() const { return _previousType; }
  // A move's curtain is still up: a start, restart or leave now would be refused.
  bool IsMoveUnderWay() const { return _transitionManager->IsRunning(); }

  void StartRegularLevel(Action onPrepared = {}, Action onStarted = {});
  void StartStuffLevel(Action onPrepared = {}, Action onStarted = {});
  void RestartLevel(Action onPrepared = {}, Action onStarted = {});
  void LeaveLevel(Action onShowed = {}, Action onHided = {});
  // Shut-down: the running level is stopped, so nothing it holds outlives the container.
  void Dispose() override { DisposeLevel(); }

 private:
  void StartLevel(std::shared_ptr<ILevelBuilder> builder, Action onPrepared, Action onStarted);
  // Curtain gone: the level starts, or, when its build failed, the game goes back to the menu.
  void StartBuiltLevel(const Action& onStarted, bool raiseEndLoading);
  static platform::async::Task<void> CreateLevel(std::weak_ptr<LevelManager> self,
                                                 std::shared_ptr<ILevelBuilder> builder);
  void DisposeLevel();
  // True, with a warning, when the move must wait for the one under way.
  bool RefuseWhileMoving(const char* move) const;

  std::shared_ptr<GameStateLoader> _gameStateLoader;
  std::shared_ptr<TransitionManager> _transitionManager;
  std::shared_ptr<PauseService> _pauseService;
  std::shared_ptr<LevelBuilderService> _levelBuilderService;
  std::shared_ptr<AssetManager> _assetManager;

  std::shared_ptr<ILevel> _currentLevel;
  std::shared_ptr<ILevelBuilder> _lastLevelBuilder;
  platform::ScopedConnection _completed;
  bool _isCompletingState = false;
  bool _buildFailed = false;
  LevelType _currentType = LevelType::Regular;
  LevelType _previousType = LevelType::Regular;
};

}  // namespace game
