#pragma once
// PauseService: holds whether the running level must stand still and pushes that flag to every
// registered pauseable object. A newly added observer learns the current state at once.
//
//   pauseService->AddObserver(level);      // level->Pause(pauseService->IsPaused()) right away
//   pauseService->SetPause(true);          // every observer paused
//   pauseService->RemoveObserver(level);
//
// Observers are held weakly: one that died without being removed is skipped and dropped.
#include <memory>
#include <vector>

#include "game/core/pause/i_pauseable.h"

namespace game {

class PauseService {
 public:
  bool IsPaused() const { return _paused; }
  void SetPause(bool paused);
  void AddObserver(const std::shared_ptr<IPauseable>& observer);
  void RemoveObserver(const std::shared_ptr<IPauseable>& observer);

 private:
  bool _paused = false;
  std::vector<std::weak_ptr<IPauseable>> _observers;
};

}  // namespace game
