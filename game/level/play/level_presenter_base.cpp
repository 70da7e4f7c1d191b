/*
 * Implements the part of a level presenter that does not depend on the level's kind, mostly by
 * passing calls on to the camera, view model and touch selection. The template bodies can stay out
 * of the header because both supported combinations are instantiated at the end. A derived kind
 * must check its collaborators before using the accessors, which dereference them unchecked.
 */
#include "game/level/play/level_presenter_base.h"

#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"

namespace game {

template <class TModel, class TViewModel, class TCamera>
LevelPresenterBase<TModel, TViewModel, TCamera>::LevelPresenterBase(std::shared_ptr<TModel> model,
                                                                    std::shared_ptr<TViewModel> viewModel,
                                                                    std::shared_ptr<TCamera> camera,
                                                                    std::shared_ptr<game::LevelSelection> selection)
    : _model(std::move(model)),
      _viewModel(std::move(viewModel)),
      _camera(std::move(camera)),
      _selection(std::move(selection)) {}

template <class TModel, class TViewModel, class TCamera>
game::LevelModel& LevelPresenterBase<TModel, TViewModel, TCamera>::LevelModel() const {
  return *_model;
}

template <class TModel, class TViewModel, class TCamera>
const game::LevelShape& LevelPresenterBase<TModel, TViewModel, TCamera>::Shape() const {
  // The view model must already hold its shape, since the pointer is dereferenced without a test.
  return *_viewModel->LevelShape();
}

template <class TModel, class TViewModel, class TCamera>
void LevelPresenterBase<TModel, TViewModel, TCamera>::Start() {
  _camera->Start();
}

template <class TModel, class TViewModel, class TCamera>
void LevelPresenterBase<TModel, TViewModel, TCamera>::Stop() {
  _camera->Stop();
}

template <class TModel, class TViewModel, class TCamera>
void LevelPresenterBase<TModel, TViewModel, TCamera>::Dispose() {
  if (_isDisposed) return;
  // The flag is set before any teardown, so a Dispose call made from within one of these steps
  // returns at once.
  _isDisposed = true;
  // This is a virtual call: a regular level stops its countdown here as well, while the camera,
  // selection and view model are still undisposed.
  Stop();
  _camera->Dispose();
  _selection->Dispose();
  _viewModel->Dispose();
}

template <class TModel, class TViewModel, class TCamera>
void LevelPresenterBase<TModel, TViewModel, TCamera>::Pause(bool pause) {
  if (pause) {
    _camera->Pause();
  } else {
    _camera->UnPause();
  }
}

template <class TModel, class TViewModel, class TCamera>
std::vector<platform::Ref<SelectableItem>> LevelPresenterBase<TModel, TViewModel, TCamera>::GetNonCollectedItems()
    const {
  return _viewModel->GetNonCollectedItems();
}

template <class TModel, class TViewModel, class TCamera>
float LevelPresenterBase<TModel, TViewModel, TCamera>::ZoomedCrossScale(float factor) const {
  const float height = Shape().Size().y;
  // Rules out a division by zero and a negative scale. With an orthographic size of 10, a height
  // of 40 and a factor of 2, the line below gives 0.5.
  if (height <= 0.0f) return 1.0f;
  return _camera->OrthographicSize() / height * factor;
}

// A new level kind needs its own instantiation here, matched by an extern declaration in the
// header; without it the linker finds no bodies.
template class LevelPresenterBase<LevelRegularModel, LevelRegularViewModel, LevelRegularCamera>;
template class LevelPresenterBase<LevelStuffModel, LevelStuffViewModel, LevelStuffCamera>;

}  // namespace game
