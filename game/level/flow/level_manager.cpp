/*
 * Runs each level move as a pair of callbacks around the loading curtain: one for when it covers
 * the screen, one for when it has gone. A start or restart launches CreateLevel in the first; that
 * coroutine builds, stores the level and calls Allow, and the second callback starts what was
 * stored. An empty _currentLevel at that point is how a failed build shows itself.
 * _lastLevelBuilder links the steps: it tells which build is wanted and is what a restart builds
 * again.
 */
#include "game/level/flow/level_manager.h"

#include <exception>
#include <string>

#include "game/core/class_extensions.h"
#include "game/level/flow/regular_level_builder.h"
#include "game/level/flow/stuff_level_builder.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

LevelManager::LevelManager(std::shared_ptr<GameStateLoader> gameStateLoader,
                           std::shared_ptr<TransitionManager> transitionManager,
                           std::shared_ptr<PauseService> pauseService,
                           std::shared_ptr<LevelBuilderService> levelBuilderService,
                           std::shared_ptr<AssetManager> assetManager)
    : _gameStateLoader(ClassExtensions::ThrowIfNull(gameStateLoader)),
      _transitionManager(ClassExtensions::ThrowIfNull(transitionManager)),
      _pauseService(ClassExtensions::ThrowIfNull(pauseService)),
      _levelBuilderService(ClassExtensions::ThrowIfNull(levelBuilderService)),
      _assetManager(ClassExtensions::ThrowIfNull(assetManager)) {}

bool LevelManager::RefuseWhileMoving(const char* move) const {
  if (!IsMoveUnderWay()) return false;
  platform::Log::Warning(platform::Format(
      "[LevelManager] The {0} is refused: the loading curtain of the move before it is still up", move));
  return true;
}

void LevelManager::StartRegularLevel(Action onPrepared, Action onStarted) {
  if (RefuseWhileMoving("start")) return;
  // Set after the refusal test, so a refused start leaves the type of the running level alone.
  _currentType = LevelType::Regular;
  StartLevel(_levelBuilderService->Create<RegularLevelBuilder>(), std::move(onPrepared), std::move(onStarted));
}

void LevelManager::StartStuffLevel(Action onPrepared, Action onStarted) {
  if (RefuseWhileMoving("start")) return;
  auto builder = _levelBuilderService->Create<StuffLevelBuilder>();
  // Refused before the curtain rises, so nothing of the current state changes.
  if (!builder->HasLevelToBuild()) {
    platform::Log::Error("[LevelManager] No hidden-stuff level to play (index -1); the start is refused.");
    return;
  }
  _currentType = LevelType::Stuff;
  StartLevel(std::move(builder), std::move(onPrepared), std::move(onStarted));
}

void LevelManager::StartLevel(std::shared_ptr<ILevelBuilder> builder, Action onPrepared, Action onStarted) {
  // A level still held is disposed here, before the curtain is asked for, while a restart waits
  // until the screen is covered. This path does not touch _previousType.
  if (_currentLevel) {
    DisposeLevel();
    _assetManager->CollectOnTransition();
  }
  _lastLevelBuilder = std::move(builder);
  auto shown = platform::BindWeak(weak_from_this(), [onPrepared = std::move(onPrepared)](LevelManager& self) {
    // The coroutine gets a weak manager and its own share of the builder, so a pending build does
    // not keep the manager alive, and the builder lasts until Build ends even if _lastLevelBuilder
    // changes.
    CreateLevel(self.weak_from_this(), self._lastLevelBuilder).Forget();
    self.OnStartLoading();
    if (onPrepared) onPrepared();
  });
  auto hidden = platform::BindWeak(weak_from_this(), [onStarted = std::move(onStarted)](LevelManager& self) {
    self.StartBuiltLevel(onStarted, true);
  });
  _gameStateLoader->LoadGame(false, std::move(shown), std::move(hidden)).Forget();
}

void LevelManager::RestartLevel(Action onPrepared, Action onStarted) {
  if (RefuseWhileMoving("restart")) return;
  if (!_lastLevelBuilder) {
    platform::Log::Error("[LevelManager] Restart with no level to restart");
    return;
  }
  auto shown = platform::BindWeak(weak_from_this(), [onPrepared = std::move(onPrepared)](LevelManager& self) {
    self.DisposeLevel();
    // The builder of the last start is used again, so Build has to give a new level on each call.
    CreateLevel(self.weak_from_this(), self._lastLevelBuilder).Forget();
    if (onPrepared) onPrepared();
  });
  auto hidden = platform::BindWeak(weak_from_this(), [onStarted = std::move(onStarted)](LevelManager& self) {
    self.StartBuiltLevel(onStarted, false);
  });
  _gameStateLoader->LoadGame(false, std::move(shown), std::move(hidden)).Forget();
}

void LevelManager::StartBuiltLevel(const Action& onStarted, bool raiseEndLoading) {
  if (!_currentLevel) {
    // The build failed under the curtain: the way back is the menu.
    platform::Log::Error("[LevelManager] No level was built, going back to the menu");
    // LeaveLevel works without a level: DisposeLevel returns at once and the menu is still loaded.
    // The curtain's run must be over by now, or the leave would be refused. onStarted is not
    // called on this path.
    LeaveLevel();
    return;
  }
  _currentLevel->Start();
  if (raiseEndLoading) OnEndLoading();
  if (onStarted) onStarted();
}

platform::async::Task<void> LevelManager::CreateLevel(std::weak_ptr<LevelManager> weak,
                                                      std::shared_ptr<ILevelBuilder> builder) {
  std::shared_ptr<ILevel> level;
  std::string failure;
  try {
    level = co_await builder->Build();
  } catch (const std::exception& error) {
    // The callers forget this task, so the error is kept as text and handled below together with a
    // null level.
    failure = error.what();
  }
  auto self = weak.lock();
  if (!self) co_return;
  if (!level) {
    platform::Log::Error("[LevelManager] Level build failed: " + (failure.empty() ? std::string("no level") : failure));
    self->_gameStateLoader->Allow();
    co_return;
  }
  if (self->_lastLevelBuilder != builder) {
    // Not the build the curtain waits for: its level is not wanted, and the curtain still has to go
    // (with no level it leads back to the menu).
    level->Stop();
    self->_gameStateLoader->Allow();
    co_return;
  }
  self->_currentLevel = level;
  self->_pauseService->AddObserver(level);
  // The flag stays true from completion until DisposeLevel clears it, so a restarted or newly
  // started level begins with false.
  self->_completed = level->OnCompleted().Subscribe(
      platform::BindWeak(weak, [](LevelManager& manager) { manager._isCompletingState = true; }));
  self->_gameStateLoader->Allow();
}

void LevelManager::LeaveLevel(Action onShowed, Action onHided) {
  if (RefuseWhileMoving("leave")) return;
  // From here a restart has nothing to build until the next start.
  _lastLevelBuilder.reset();
  auto shown = platform::BindWeak(weak_from_this(), [onShowed = std::move(onShowed)](LevelManager& self) {
    self.OnStartLeaving();
    // OnStartLeaving is raised before this, so its subscribers can still reach the level and see
    // the older _previousType. Leaving a stuff level and then starting a regular one gives
    // PreviousType Stuff and CurrentType Regular.
    self._previousType = self._currentType;
    self.DisposeLevel();
    self._assetManager->CollectOnTransition();
    if (onShowed) onShowed();
  });
  auto hidden = platform::BindWeak(weak_from_this(), [onHided = std::move(onHided)](LevelManager& self) {
    if (onHided) onHided();
    self.OnLeaved();
  });
  _gameStateLoader->LoadMenu(std::move(shown), std::move(hidden), {});
}

void LevelManager::DisposeLevel() {
  if (!_currentLevel) return;
  _completed.Disconnect();
  _isCompletingState = false;
  // Moving the pointer out makes CurrentLevel() null before Stop raises the level's events, and a
  // nested DisposeLevel returns at once. The local pointer keeps the level alive until the pause
  // service has been told to drop it.
  auto level = std::move(_currentLevel);
  level->Stop();
  _pauseService->RemoveObserver(level);
}

}  // namespace game
