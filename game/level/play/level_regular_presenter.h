#pragma once
// LevelRegularPresenter: a running regular level as the rest of the game sees it: its model, view
// model, camera, countdown, touch logics and statistics.
//
//   auto presenter = std::make_shared<LevelRegularPresenter>(model, viewModel, camera, selection, timer);
//                                    // the camera frames the picture (Prepare) at once
//   presenter->Start();              // countdown (unblocked) and camera
//   presenter->Pause(true);          // a covering dialog: countdown held, camera paused
//   presenter->Dispose();            // stop, then camera, touch logics and view model disposed
//
// Lifetime: from the level build to the level's Stop, which disposes it once; a second Dispose does
// nothing. Main thread only.
#include <memory>
#include <vector>

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_statistics.h"

namespace game {

class LevelRegularCamera;
class LevelRegularModel;
class LevelRegularViewModel;
class LevelShape;

class LevelRegularPresenter final : public ILevelPresenter, public IUseTimer, public IUseLives {
 public:
  // ArgumentNullException "model", "viewModel", "camera", "timer" or "selection", tested in that order.
  LevelRegularPresenter(std::shared_ptr<LevelRegularModel> model, std::shared_ptr<LevelRegularViewModel> viewModel,
                        std::shared_ptr<LevelRegularCamera> camera, std::shared_ptr<game::LevelSelection> selection,
                        std::shared_ptr<LevelTimer> timer);

  LevelRegularModel& Model() const { return *_model; }
  LevelRegularViewModel& ViewModel() const { return *_viewModel; }
  LevelRegularCamera& Camera() const { return *_camera; }
  LevelTimer& Timer() const override { return *_timer; }
  game::LevelModel& LevelModel() const override;
  game::LevelSelection& LevelSelection() const override { return *_selection; }
  game::LevelStatistics& LevelStatistics() const override { return *_statistics; }
  const game::LevelShape& Shape() const;

  void Start();
  void Stop();
  void Dispose() override;
  void Pause(bool pause) override;

  bool IsCompleted() const override;
  float GetProgress01() const override;
  std::vector<platform::Ref<SelectableItem>> GetNonCollectedItems() const override;
  float GetCrossScale() const override;
  void CompleteLastStep() override;

 private:
  std::shared_ptr<LevelRegularModel> _model;
  std::shared_ptr<LevelRegularViewModel> _viewModel;
  std::shared_ptr<LevelRegularCamera> _camera;
  std::shared_ptr<game::LevelSelection> _selection;
  std::shared_ptr<LevelTimer> _timer;
  std::unique_ptr<game::LevelStatistics> _statistics = std::make_unique<game::LevelStatistics>();
  bool _isDisposed = false;
};

}  // namespace game
