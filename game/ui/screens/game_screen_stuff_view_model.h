#pragma once
// GameScreenStuffViewModel: the game screen of a hidden-stuff level: pause and home buttons, the
// row of in-level lives and the goals panel.
//
//   auto screen = viewModelService->GetOrCreateIfNotExist<GameScreenStuffViewModel>();
//   screen->Initialize(level.SharedStuffPresenter());   // the level screens presenter, level shown
//   screen->Dispose();                                  // with the level
//
// Goals panel (under ContentStuff.GoalsGrid, emptied first):
// - a step-by-step picture: one step element and a GoalStepsViewModel over all goals;
// - a silhouette picture: the one-item goals in packs of 5 (goals of several items are not shown);
// - otherwise: a bar per goal of several items, then the one-item goals in packs of 3.
// Lives: a lower count plays the lose animation, any other change relights the row. Pause opens the
// settings dialog and home leaves the level without a fine; both do nothing once the level is
// completed or gone.
// The help-find button spends a booster with stock (not once the level is completed) and opens the
// free-booster dialog when empty; every frame it takes the dialog's availability for its look.
// Lifetime: the presenter is watched, not owned: once its level is gone the screen reads nothing of
// it. The level screens presenter disposes the view model with its level. The step view model is
// disposed with the view. Main thread only.
#include <memory>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/core/tick/tickable_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/ui/screens/game_screen_boosters.h"
#include "game/ui/screens/game_screen_view_model.h"
#include "game/ui/screens/goal_steps_view_model.h"
#include "game/ui/screens/goals_service.h"
#include "game/ui/ux/ux_service.h"

namespace game {

class GameScreenStuffViewModel final : public GameScreenViewModel {
 public:
  static constexpr const char* kGoalStepTemplate = "templates/ui/screens/goal_step";
  static constexpr const char* kGoalPackSilhouetteTemplate = "templates/ui/screens/goal_pack_silhouette";
  static constexpr const char* kGoalBarTemplate = "templates/ui/screens/goal_bar";
  static constexpr const char* kGoalPackTemplate = "templates/ui/screens/goal_pack";
  static constexpr size_t kSilhouettePackSize = 5;
  static constexpr size_t kPackSize = 3;

  using Inject = platform::di::Deps<ViewScreenService, CreateManager, GameService, UXService, GoalsService, TickableService,
                                    platform::di::Optional<BoosterService>, platform::di::Optional<HelpFindBoosterService>>;
  // ArgumentNullException naming the missing collaborator; the booster services may be missing.
  GameScreenStuffViewModel(std::shared_ptr<ViewScreenService> viewScreenService, std::shared_ptr<CreateManager> createManager,
                           std::shared_ptr<GameService> gameService, std::shared_ptr<UXService> uxService,
                           std::shared_ptr<GoalsService> goalsService, std::shared_ptr<TickableService> tickableService,
                           std::shared_ptr<BoosterService> boosterService = nullptr,
                           std::shared_ptr<HelpFindBoosterService> helpFindBooster = nullptr);

  using GameScreenViewModel::Initialize;
  // ArgumentNullException("presenter") when null.
  void Initialize(const std::shared_ptr<LevelStuffPresenter>& presenter);

  // Builds the goals panel for `picture` (see above).
  void SetGoals(const LevelStuffImage& picture);
  GoalStepsViewModel* GoalSteps() const { return _goalSteps.get(); }

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewCreated() override;
  void DisposeView() override;

 private:
  void LivesStep();
  void FrameStep();
  void OnPauseClicked();
  void OnHomeClicked();

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<GoalsService> _goalsService;
  std::shared_ptr<TickableService> _tickableService;
  std::weak_ptr<LevelStuffPresenter> _presenter;  // the level owns it
  int _lastLivesCount = 0;
  std::shared_ptr<GoalStepsViewModel> _goalSteps;
  platform::ScopedConnection _lives;
  platform::ScopedConnection _pause;
  platform::ScopedConnection _home;
  platform::ScopedConnection _update;
  GameScreenBoosters _boosters;
};

}  // namespace game
