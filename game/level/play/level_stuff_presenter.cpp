#include "game/level/play/level_stuff_presenter.h"

#include "game/level/camera/level_stuff_camera.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "platform/base/exceptions.h"

namespace game {

LevelStuffPresenter::LevelStuffPresenter(std::shared_ptr<LevelStuffModel> model,
                                         std::shared_ptr<LevelStuffViewModel> viewModel,
                                         std::shared_ptr<LevelStuffCamera> camera,
                                         std::shared_ptr<game::LevelSelection> selection)
    : _model(std::move(model)), _viewModel(std::move(viewModel)), _camera(std::move(camera)), _selection(std::move(selection)) {
  if (!_model) throw platform::ArgumentNullException("model");
  if (!_viewModel) throw platform::ArgumentNullException("viewModel");
  if (!_camera) throw platform::ArgumentNullException("camera");
  if (!_selection) throw platform::ArgumentNullException("selection");
  _camera->Prepare();
}

game::LevelModel& LevelStuffPresenter::LevelModel() const { return *_model; }

const game::LevelShape& LevelStuffPresenter::Shape() const { return *_viewModel->LevelShape(); }

LevelStuffImage* LevelStuffPresenter::Image() const { return _viewModel->Environment().LevelStuffImage.Get(); }

void LevelStuffPresenter::Start() { _camera->Start(); }

void LevelStuffPresenter::Stop() { _camera->Stop(); }

void LevelStuffPresenter::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  Stop();
  _camera->Dispose();
  _selection->Dispose();
  _viewModel->Dispose();
}

void LevelStuffPresenter::Pause(bool pause) {
  if (pause) {
    _camera->Pause();
  } else {
    _camera->UnPause();
  }
}

// An item whose object is gone can never be tapped again, so it neither blocks the win nor counts
// towards the progress.
bool LevelStuffPresenter::IsCompleted() const {
  const LevelStuffImage* image = Image();
  if (!image) return false;
  for (const StuffGoal& goal : image->goals) {
    for (const auto& item : goal.goals) {
      if (item && !item->IsCollected()) return false;
    }
  }
  return true;
}

float LevelStuffPresenter::GetProgress01() const {
  const LevelStuffImage* image = Image();
  if (!image) return 0.0f;
  int total = 0;
  int collected = 0;
  for (const StuffGoal& goal : image->goals) {
    for (const auto& item : goal.goals) {
      if (!item) continue;
      ++total;
      if (item->IsCollected()) ++collected;
    }
  }
  if (total == 0) return 0.0f;
  return static_cast<float>(collected) / static_cast<float>(total);
}

std::vector<platform::Ref<SelectableItem>> LevelStuffPresenter::GetNonCollectedItems() const {
  return _viewModel->GetNonCollectedItems();
}

float LevelStuffPresenter::GetCrossScale() const {
  const float height = Shape().Size().y;
  // A picture without height is bad data; an unscaled cross is still visible.
  if (height <= 0.0f) return 1.0f;
  return _camera->OrthographicSize() / height * 0.5f;
}

void LevelStuffPresenter::CompleteLastStep() {
  const std::vector<platform::Ref<SelectableItem>> items = GetNonCollectedItems();
  if (items.size() < 2) return;
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    // A handler of one find may have destroyed a later item or collected a repeated one.
    SelectableItem* item = items[i].Get();
    if (item && !item->IsCollected()) _selection->TouchSelectionLogic().SelectManual(*item);
  }
}

}  // namespace game
