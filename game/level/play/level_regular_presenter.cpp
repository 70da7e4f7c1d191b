#include "game/level/play/level_regular_presenter.h"

#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_timer.h"
#include "platform/base/exceptions.h"

namespace game {

LevelRegularPresenter::LevelRegularPresenter(std::shared_ptr<LevelRegularModel> model,
                                             std::shared_ptr<LevelRegularViewModel> viewModel,
                                             std::shared_ptr<LevelRegularCamera> camera,
                                             std::shared_ptr<game::LevelSelection> selection,
                                             std::shared_ptr<LevelTimer> timer)
    : _model(std::move(model)),
      _viewModel(std::move(viewModel)),
      _camera(std::move(camera)),
      _selection(std::move(selection)),
      _timer(std::move(timer)) {
  if (!_model) throw platform::ArgumentNullException("model");
  if (!_viewModel) throw platform::ArgumentNullException("viewModel");
  if (!_camera) throw platform::ArgumentNullException("camera");
  if (!_timer) throw platform::ArgumentNullException("timer");
  if (!_selection) throw platform::ArgumentNullException("selection");
  _camera->Prepare();
}

game::LevelModel& LevelRegularPresenter::LevelModel() const { return *_model; }

const game::LevelShape& LevelRegularPresenter::Shape() const { return *_viewModel->LevelShape(); }

void LevelRegularPresenter::Start() {
  _timer->Block(false);
  _timer->Start();
  _camera->Start();
}

void LevelRegularPresenter::Stop() {
  _timer->Stop();
  _camera->Stop();
}

void LevelRegularPresenter::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  Stop();
  _camera->Dispose();
  _selection->Dispose();
  _viewModel->Dispose();
}

void LevelRegularPresenter::Pause(bool pause) {
  if (pause) {
    _timer->Pause();
    _camera->Pause();
  } else {
    _timer->UnPause();
    _camera->UnPause();
  }
}

bool LevelRegularPresenter::IsCompleted() const {
  return _model->ItemsFounded().CurrentValue() == _model->ItemsCount();
}

float LevelRegularPresenter::GetProgress01() const {
  const int count = _model->ItemsCount();
  if (count == 0) return 0.0f;
  return static_cast<float>(_model->ItemsFounded().CurrentValue()) / static_cast<float>(count);
}

std::vector<platform::Ref<SelectableItem>> LevelRegularPresenter::GetNonCollectedItems() const {
  return _viewModel->GetNonCollectedItems();
}

float LevelRegularPresenter::GetCrossScale() const {
  const float height = Shape().Size().y;
  // A picture without height is bad data; an unscaled cross is still visible.
  if (height <= 0.0f) return 1.0f;
  return _camera->OrthographicSize() / height * 2.0f;
}

void LevelRegularPresenter::CompleteLastStep() {
  const std::vector<platform::Ref<SelectableItem>> items = GetNonCollectedItems();
  if (items.size() < 2) return;
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    // A handler of one find may have destroyed a later item; a gone one is skipped.
    if (SelectableItem* item = items[i].Get()) _selection->TouchSelectionLogic().SelectManual(*item);
  }
}

}  // namespace game
