/*
 * Relays each change of the shared pause flag to the registered observers, between Initialize and
 * Dispose.
 */
#include "game/core/pause/pause_service.h"

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

PauseService::PauseService(std::shared_ptr<PauseManager> pauseManager)
    : _pauseManager(ClassExtensions::ThrowIfNull(pauseManager)) {}

// A null observer is ignored. The override sets the state first, then lets the base class store
// the observer.
void PauseService::AddObserver(const std::shared_ptr<IPauseable>& observer) {
  if (!observer) return;
  observer->Pause(_pauseManager->IsPaused());
  Observer::AddObserver(observer);
}

void PauseService::Initialize() {
  _pauseChanged = _pauseManager->OnPauseChanged.Subscribe(platform::BindWeak(this, &PauseService::NotifyPause));
}

void PauseService::Dispose() { _pauseChanged.Disconnect(); }

void PauseService::NotifyPause() {
  const bool paused = _pauseManager->IsPaused();
  // By index: an observer may add or remove observers while it pauses.
  for (size_t i = 0; i < Observers().size(); ++i) {
    // Copying the shared pointer keeps the observer alive even if it removes itself from the list
    // during Pause.
    auto observer = Observers()[i];
    if (observer) observer->Pause(paused);
  }
}

}  // namespace game
