#pragma once
// PauseService: pushes the PauseManager's flag to every registered pauseable object (the level, its
// countdown and gameplay tick, the hint outline). A newcomer learns the current state before it joins
// the list, so a level built under an open dialog starts paused.
//
//   container.BindInterfacesAndSelfTo<PauseService, IInitializable, IDisposable>().AsSingle().NonLazy();
//   pauseService->AddObserver(level);       // level->Pause(pauseManager->IsPaused()) right away
//   pauseManager->Pause();                  // every observer, in list order, Pause(true)
//   pauseService->RemoveObserver(level);
//
// The list is read afresh at each step of a notification, so an observer added meanwhile is reached
// too. Observers are held until removed (the level manager removes its level when it disposes it).
// Main thread only.
#include <memory>

#include "game/core/containers/observer.h"
#include "game/core/pause/i_pauseable.h"
#include "game/core/pause/pause_manager.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class PauseService final : public Observer<std::shared_ptr<IPauseable>>,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable,
                           public platform::Trackable {
 public:
  using Inject = platform::di::Deps<PauseManager>;
  // ArgumentNullException naming PauseManager when it is missing.
  explicit PauseService(std::shared_ptr<PauseManager> pauseManager);

  bool IsPaused() const { return _pauseManager->IsPaused(); }
  void AddObserver(const std::shared_ptr<IPauseable>& observer) override;

  void Initialize() override;
  void Dispose() override;

 private:
  void NotifyPause();

  std::shared_ptr<PauseManager> _pauseManager;
  platform::ScopedConnection _pauseChanged;
};

}  // namespace game
