#pragma once
// LevelPresenterBase<Model, ViewModel, Camera>: what both level kinds' presenters share: the typed
// model, view model and camera, the touch logics and statistics, the camera's part of Start, Stop
// and Pause, and the one dispose order. A kind adds its rules for completion, progress, the cross
// size and the last step, and anything it runs beside the camera (the regular countdown).
//
//   class LevelStuffPresenter final
//       : public LevelPresenterBase<LevelStuffModel, LevelStuffViewModel, LevelStuffCamera> {
//     LevelStuffPresenter(...) : LevelPresenterBase(model, viewModel, camera, selection) {
//       /* check each collaborator in this kind's order */  Camera().Prepare();
//     }
//   };
//
// Rules:
// - The constructor stores without checking, so that each kind names its missing collaborators in
//   its own order; the kind then frames the picture (Camera().Prepare()).
// - Dispose runs once: Stop (the kind's override), then camera, touch logics and view model are
//   disposed; a second Dispose does nothing.
// Made for the regular and the hidden-stuff kinds only (instantiated in the .cpp). Main thread only.
#include <memory>
#include <vector>

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_statistics.h"

namespace game {

class LevelRegularCamera;
class LevelRegularModel;
class LevelRegularViewModel;
class LevelShape;
class LevelStuffCamera;
class LevelStuffModel;
class LevelStuffViewModel;

template <class TModel, class TViewModel, class TCamera>
class LevelPresenterBase : public ILevelPresenter {
 public:
  TModel& Model() const { return *_model; }
  TViewModel& ViewModel() const { return *_viewModel; }
  TCamera& Camera() const { return *_camera; }
  game::LevelModel& LevelModel() const override;
  game::LevelSelection& LevelSelection() const override { return *_selection; }
  game::LevelStatistics& LevelStatistics() const override { return *_statistics; }
  const game::LevelShape& Shape() const;

  virtual void Start();
  virtual void Stop();
  void Dispose() override;
  void Pause(bool pause) override;

  std::vector<platform::Ref<SelectableItem>> GetNonCollectedItems() const override;

 protected:
  LevelPresenterBase(std::shared_ptr<TModel> model, std::shared_ptr<TViewModel> viewModel,
                     std::shared_ptr<TCamera> camera, std::shared_ptr<game::LevelSelection> selection);

  // The cross follows the zoom: the camera's orthographic size over the picture's height, times the
  // kind's factor. A picture without height is bad data; an unscaled cross is still visible.
  float ZoomedCrossScale(float factor) const;

 private:
  std::shared_ptr<TModel> _model;
  std::shared_ptr<TViewModel> _viewModel;
  std::shared_ptr<TCamera> _camera;
  std::shared_ptr<game::LevelSelection> _selection;
  std::unique_ptr<game::LevelStatistics> _statistics = std::make_unique<game::LevelStatistics>();
  bool _isDisposed = false;
};

extern template class LevelPresenterBase<LevelRegularModel, LevelRegularViewModel, LevelRegularCamera>;
extern template class LevelPresenterBase<LevelStuffModel, LevelStuffViewModel, LevelStuffCamera>;

}  // namespace game
