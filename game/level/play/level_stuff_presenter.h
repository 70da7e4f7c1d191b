#pragma once
// LevelStuffPresenter: a running hidden-stuff level as the rest of the game sees it: its model (with
// the in-level lives), view model, camera, touch logics and statistics. It has no countdown and
// spends no global lives, so it is neither IUseTimer nor IUseLives.
//
//   auto presenter = std::make_shared<LevelStuffPresenter>(model, viewModel, camera, selection);
//                                    // the camera frames the picture (Prepare) at once
//   presenter->Start();              // camera
//   float done = presenter->GetProgress01();   // an item counts once for every goal listing it
//   presenter->Dispose();            // stop, then camera, touch logics and view model disposed
//
// Lifetime: from the level build to the level's Stop, which disposes it once; a second Dispose does
// nothing. Main thread only.
#include <memory>
#include <vector>

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_statistics.h"

namespace game {

class LevelShape;
class LevelStuffCamera;
class LevelStuffImage;
class LevelStuffModel;
class LevelStuffViewModel;

class LevelStuffPresenter final : public ILevelPresenter {
 public:
  // ArgumentNullException "model", "viewModel", "camera" or "selection", tested in that order.
  LevelStuffPresenter(std::shared_ptr<LevelStuffModel> model, std::shared_ptr<LevelStuffViewModel> viewModel,
                      std::shared_ptr<LevelStuffCamera> camera, std::shared_ptr<game::LevelSelection> selection);

  LevelStuffModel& Model() const { return *_model; }
  LevelStuffViewModel& ViewModel() const { return *_viewModel; }
  LevelStuffCamera& Camera() const { return *_camera; }
  game::LevelModel& LevelModel() const override;
  game::LevelSelection& LevelSelection() const override { return *_selection; }
  game::LevelStatistics& LevelStatistics() const override { return *_statistics; }
  const game::LevelShape& Shape() const;
  // The picture, or null once its objects are gone.
  LevelStuffImage* Image() const;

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
  std::shared_ptr<LevelStuffModel> _model;
  std::shared_ptr<LevelStuffViewModel> _viewModel;
  std::shared_ptr<LevelStuffCamera> _camera;
  std::shared_ptr<game::LevelSelection> _selection;
  std::unique_ptr<game::LevelStatistics> _statistics = std::make_unique<game::LevelStatistics>();
  bool _isDisposed = false;
};

}  // namespace game
