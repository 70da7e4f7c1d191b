#pragma once
// PauseTracker: decides whether the running level is covered. It lives here, over the ui and the ads,
// because the pause itself (game/core) may know neither.
//
//   container.BindInterfacesAndSelfTo<PauseTracker, IInitializable, IDisposable>().AsSingle().NonLazy();
//
// Paused = in a level (PreGameplay or Gameplay) and (a dialog shows or a full-screen ad shows). The
// check runs whenever a dialog starts or stops showing and whenever a blocking ad comes or goes, and
// sets the flag each time, changed or not. Focus loss pauses through the settings dialog it opens
// (ApplicationManager), so it needs no rule of its own here. A game-state change alone does not
// recompute the flag. Main thread only; Dispose drops both subscriptions.
#include <memory>

#include "game/core/pause/pause_manager.h"
#include "game/core/states/game_manager.h"
#include "game/economy/ads/ad_system.h"
#include "game/ui/views/view_dialog_service.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class PauseTracker final : public platform::di::IInitializable,
                           public platform::di::IDisposable,
                           public platform::Trackable {
 public:
  using Inject = platform::di::Deps<PauseManager, GameManager, AdSystem, ViewDialogService>;
  // ArgumentNullException naming the first missing collaborator, in that order.
  PauseTracker(std::shared_ptr<PauseManager> pauseManager, std::shared_ptr<GameManager> gameManager,
               std::shared_ptr<AdSystem> adSystem, std::shared_ptr<ViewDialogService> viewDialogService);

  void Initialize() override;
  void Dispose() override;
  void CheckPause();

 private:
  std::shared_ptr<PauseManager> _pauseManager;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<ViewDialogService> _viewDialogService;
  platform::ConnectionBag _connections;
};

}  // namespace game
