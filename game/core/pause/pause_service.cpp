/*
 * Stores the pause flag and pushes it to weakly held observers, both when the flag changes and
 * when an observer joins.
 */
#include "game/core/pause/pause_service.h"

#include <algorithm>

namespace game {

void PauseService::SetPause(bool paused) {
  // The flag is stored before the loop, so an observer added from inside a Pause call gets the new
  // state from AddObserver.
  _paused = paused;
  // A copy: an observer may add or remove observers while it pauses.
  auto observers = _observers;
  for (auto& weak : observers) {
    if (auto observer = weak.lock()) observer->Pause(paused);
  }
  // Works on the live list, not the copy, so observers added during the loop stay registered.
  std::erase_if(_observers, [](const std::weak_ptr<IPauseable>& weak) { return weak.expired(); });
}

void PauseService::AddObserver(const std::shared_ptr<IPauseable>& observer) {
  if (!observer) return;
  // Removing first keeps one entry per observer; adding the same one twice would otherwise make
  // SetPause call it twice.
  RemoveObserver(observer);
  _observers.push_back(observer);
  observer->Pause(_paused);
}

void PauseService::RemoveObserver(const std::shared_ptr<IPauseable>& observer) {
  std::erase_if(_observers, [&](const std::weak_ptr<IPauseable>& weak) {
    auto alive = weak.lock();
    return !alive || alive == observer;
  });
}

}  // namespace game
