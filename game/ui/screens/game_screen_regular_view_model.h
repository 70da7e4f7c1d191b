#pragma once
// GameScreenRegularViewModel: the game screen of a regular level: countdown (red in the red zone,
// a punch on each penalty), found count "n/N" with the level type's progress head, and the pause
// button that opens the settings dialog.
//
//   auto screen = viewModelService->GetOrCreateIfNotExist<GameScreenRegularViewModel>();
//   screen->Initialize(level.SharedRegularPresenter());   // the level screens presenter, level shown
//   ...
//   screen->Dispose();                                    // with the level
//
// Every frame (TickableService.OnUpdate) the timer element takes the timer's red zone and its
// remaining time text. The pause button does nothing once the level is completed or gone.
// The add-time and help-find buttons spend a booster with stock (not once the level is completed)
// and open the free-booster dialog when empty; every frame they take its availability for their look.
// Lifetime: the presenter is watched, not owned: once its level is gone the screen reads nothing of
// it. The level screens presenter disposes the view model when its level goes. Frame, penalty, items
// and pause subscriptions live exactly as long as the view. Main thread only.
#include <memory>

#include "game/core/tick/tickable_service.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/screens/game_screen_boosters.h"
#include "game/ui/screens/game_screen_view_model.h"
#include "game/ui/ux/ux_service.h"

namespace game {

class GameScreenRegularViewModel final : public GameScreenViewModel {
 public:
  using Inject = platform::di::Deps<ViewScreenService, UXService, TickableService, platform::di::Optional<BoosterService>,
                                    platform::di::Optional<AddTimeBoosterService>,
                                    platform::di::Optional<HelpFindBoosterService>>;
  // ArgumentNullException naming the missing type; the booster services may be missing (no buttons act).
  GameScreenRegularViewModel(std::shared_ptr<ViewScreenService> viewScreenService, std::shared_ptr<UXService> uxService,
                             std::shared_ptr<TickableService> tickableService,
                             std::shared_ptr<BoosterService> boosterService = nullptr,
                             std::shared_ptr<AddTimeBoosterService> addTimeBooster = nullptr,
                             std::shared_ptr<HelpFindBoosterService> helpFindBooster = nullptr);

  using GameScreenViewModel::Initialize;
  // ArgumentNullException("presenter") when null.
  void Initialize(const std::shared_ptr<LevelRegularPresenter>& presenter);

  // Given and still alive.
  bool HasPresenter() const { return !_presenter.expired(); }

 protected:
  void OnViewCreated() override;
  void UnSubscribeView() override;
  void DisposeView() override;

 private:
  void ItemsStep();
  void FrameStep();
  void PenaltyStep();
  void OnPauseClicked();

  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<TickableService> _tickableService;
  std::weak_ptr<LevelRegularPresenter> _presenter;  // the level owns it
  bool _isInitialized = false;
  platform::Ref<LevelTimer> _timer;
  platform::ScopedConnection _update;
  platform::ScopedConnection _penalty;
  platform::ScopedConnection _items;
  platform::ScopedConnection _pause;
  GameScreenBoosters _boosters;
};

}  // namespace game
