/*
 * Turns dialog and ad events into pause or unpause calls. Both subscriptions lead to one check
 * that reads the current state afresh.
 */
#include "game/app/focus/pause_tracker.h"

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

PauseTracker::PauseTracker(std::shared_ptr<PauseManager> pauseManager, std::shared_ptr<GameManager> gameManager,
                           std::shared_ptr<AdSystem> adSystem, std::shared_ptr<ViewDialogService> viewDialogService)
    : _pauseManager(ClassExtensions::ThrowIfNull(pauseManager)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)) {}

void PauseTracker::Initialize() {
  _connections += _viewDialogService->OnShowingChanged.Subscribe(platform::BindWeak(this, &PauseTracker::CheckPause));
  // The event's flag is dropped: when an ad closes while a dialog still shows, the level must stay
  // paused, so CheckPause asks both sources.
  _connections += _adSystem->OnBlockingAdShowingChanged.Subscribe(
      platform::BindWeak(this, [](PauseTracker& tracker, bool) { tracker.CheckPause(); }));
}

void PauseTracker::Dispose() { _connections.Clear(); }

void PauseTracker::CheckPause() {
  const bool covered = _viewDialogService->IsAnyShowing() || _adSystem->IsShowing();
  // Outside a level the else branch runs even when covered, so a dialog over the menu clears the
  // pause.
  if (_gameManager->IsGame() && covered) {
    _pauseManager->Pause();
  } else {
    _pauseManager->UnPause();
  }
}

}  // namespace game
