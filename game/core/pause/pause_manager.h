#pragma once
// PauseManager: the one flag that says whether the running level must stand still. PauseTracker sets
// it; PauseService pushes it to the level's pauseable objects.
//
//   pauseManager->Pause();      // IsPaused() true, OnPauseChanged raised
//   pauseManager->UnPause();    // false, raised again
//
// OnPauseChanged is raised on every set, also when the value stays the same, so that a second
// covering dialog pauses again whatever joined in between. Main thread only.
#include "platform/base/event.h"

namespace game {

class PauseManager {
 public:
  bool IsPaused() const { return _isPaused; }
  void Pause() { Set(true); }
  void UnPause() { Set(false); }

  platform::Event<> OnPauseChanged;

 private:
  void Set(bool paused) {
    _isPaused = paused;
    OnPauseChanged.Raise();
  }

  bool _isPaused = false;
};

}  // namespace game
