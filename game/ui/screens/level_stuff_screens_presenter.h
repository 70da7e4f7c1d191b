#pragma once
// LevelStuffScreensPresenter: what the player sees around the one running hidden-stuff level, opened
// on the events of LevelStuffService: the game screen, the HUD and previews fade while dragging, the
// win played into the finish dialog, and the fail dialog.
//
//   container.BindInterfacesAndSelfTo<LevelStuffScreensPresenter, IInitializable, IDisposable>()
//       .AsSingle().NonLazy();        // made at start-up, so it hears the first level
//
// - OnLevelShown: the game screen view model (GetOrCreateIfNotExist) given the level's presenter, and
//   the level's effects: the hidden-stuff drag effect over the screen's content canvas group.
// - OnLevelStarted: the effects start.
// - OnLevelWon: the finish dialog made hidden, the picture's win animation played into the dialog's
//   animation zone and shine point (as it starts, the effects complete and the HUD content hides),
//   then the dialog shown.
// - OnLevelFailed: the fail dialog kFailDialogDelay of scaled time later, through IDelayedCallService.
// - OnLevelReleased: the game screen and the effects disposed, the level forgotten.
//
// Rules:
// - The win animation and the delayed fail dialog belong to their level: nothing of them reaches the
//   screen once that level was released or replaced. The fail dialog also waits for a level still
//   failed (not restored) in gameplay: never over the menu.
// - A level shown while another is still held first lets go of the other's screen and effects.
// Lifetime: one per container; subscribed from Initialize to Dispose; its handlers and late work hold
// it weakly, and it watches the level without owning it. Main thread only.
#include <memory>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/states/game_manager.h"
#include "game/level/camera/level_effect_registrator.h"
#include "game/level/services/level_stuff_service.h"
#include "game/level/svg/svg_manager.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class FinishStuffDialog;
class GameScreenStuffViewModel;
class StuffLevel;

class LevelStuffScreensPresenter final : public platform::di::IInitializable,
                                         public platform::di::IDisposable,
                                         public std::enable_shared_from_this<LevelStuffScreensPresenter> {
 public:
  static constexpr float kFailDialogDelay = 0.99f;

  using Inject = platform::di::Deps<LevelStuffService, ViewModelService, SVGManager, IDelayedCallService, GameManager>;
  // ArgumentNullException naming the missing type.
  LevelStuffScreensPresenter(std::shared_ptr<LevelStuffService> levelStuffService,
                             std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<SVGManager> svgManager,
                             std::shared_ptr<IDelayedCallService> delayedCallService,
                             std::shared_ptr<GameManager> gameManager);

  void Initialize() override;
  void Dispose() override;

 private:
  void LevelShownHandler(const std::shared_ptr<StuffLevel>& level);
  void LevelStartedHandler();
  void LevelWonHandler(const std::shared_ptr<StuffLevel>& level);
  void LevelFailedHandler(const std::shared_ptr<StuffLevel>& level);
  void Release();
  // The level shown is still `level`: neither released nor replaced.
  bool IsShown(const std::weak_ptr<StuffLevel>& level) const;
  void WinAnimationStarted(const std::weak_ptr<StuffLevel>& level);
  void ShowFinishDialog(const std::weak_ptr<StuffLevel>& level);
  void OpenFailDialog(const std::weak_ptr<StuffLevel>& level);
  // The finish dialog's animation zone (world rectangle) and shine point, where the won picture flies.
  static void WinAnimationTarget(const StuffLevel& level, const FinishStuffDialog* dialog, platform::Rect& zone,
                                 platform::Vector3& shine);
  void HideHUD();

  std::shared_ptr<LevelStuffService> _levelStuffService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<SVGManager> _svgManager;
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  std::shared_ptr<GameManager> _gameManager;

  std::weak_ptr<StuffLevel> _level;  // the level manager owns it
  std::shared_ptr<GameScreenStuffViewModel> _gameScreen;
  std::unique_ptr<LevelEffectRegistrator> _effectRegistrator;
  platform::ConnectionBag _serviceConnections;
};

}  // namespace game
