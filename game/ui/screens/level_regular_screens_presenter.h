#pragma once
// LevelRegularScreensPresenter: what the player sees around the one running regular level, opened on
// the events of LevelRegularService: the game screen, the HUD fade while dragging, and the finish and
// fail dialogs.
//
//   container.BindInterfacesAndSelfTo<LevelRegularScreensPresenter, IInitializable, IDisposable>()
//       .AsSingle().NonLazy();        // made at start-up, so it hears the first level
//
// - OnLevelShown: the game screen view model (GetOrCreateIfNotExist) given the level's presenter, and
//   the level's effects: the drag effect over the screen's content canvas group.
// - OnLevelStarted: the effects start.
// - OnLevelWon: the finish dialog made hidden at once; kFinishDialogDelay of scaled time later the
//   effects complete, the HUD content hides, "pop_up" (regular_finish_dialog, level_completed,
//   showed) is sent and the dialog shows.
// - OnLevelTimedOut: the fail dialog at once.
// - OnLevelReleased: the game screen and the effects disposed, the level forgotten.
//
// Rules:
// - A finish dialog whose wait ends after its level was released or replaced, or after the dialog
//   itself was disposed, never opens.
// - A level shown while another is still held first lets go of the other's screen and effects.
// Lifetime: one per container; subscribed from Initialize to Dispose; its handlers and the finish wait
// hold it weakly, and it watches the level without owning it. Main thread only.
#include <memory>

#include "game/level/camera/level_effect_registrator.h"
#include "game/level/services/level_regular_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class FinishRegularDialogViewModel;
class GameScreenRegularViewModel;
class RegularLevel;

class LevelRegularScreensPresenter final : public platform::di::IInitializable,
                                           public platform::di::IDisposable,
                                           public std::enable_shared_from_this<LevelRegularScreensPresenter> {
 public:
  static constexpr double kFinishDialogDelay = 0.66;
  static constexpr const char* kFinishShowReason = "level_completed";

  using Inject = platform::di::Deps<LevelRegularService, ViewModelService, IAnalyticsService>;
  // ArgumentNullException naming the missing type.
  LevelRegularScreensPresenter(std::shared_ptr<LevelRegularService> levelRegularService,
                               std::shared_ptr<ViewModelService> viewModelService,
                               std::shared_ptr<IAnalyticsService> analyticsService);

  void Initialize() override;
  void Dispose() override;

 private:
  void LevelShownHandler(const std::shared_ptr<RegularLevel>& level);
  void LevelStartedHandler();
  void LevelWonHandler(const std::shared_ptr<RegularLevel>& level);
  void LevelTimedOutHandler();
  void Release();
  // The level shown is still `level`: neither released nor replaced.
  bool IsShown(const std::weak_ptr<RegularLevel>& level) const;
  void HideHUD();
  static platform::async::Task<void> ShowFinishDialog(std::weak_ptr<LevelRegularScreensPresenter> weak,
                                                      std::weak_ptr<RegularLevel> level,
                                                      std::shared_ptr<FinishRegularDialogViewModel> dialog);

  std::shared_ptr<LevelRegularService> _levelRegularService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<IAnalyticsService> _analyticsService;

  std::weak_ptr<RegularLevel> _level;  // the level manager owns it
  std::shared_ptr<GameScreenRegularViewModel> _gameScreen;
  std::unique_ptr<LevelEffectRegistrator> _effectRegistrator;
  platform::ConnectionBag _serviceConnections;
};

}  // namespace game
