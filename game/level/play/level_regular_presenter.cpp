/*
 * Runs a regular level's presenter by pairing the shared camera and touch handling of the base
 * with a countdown. The countdown is started, paused and stopped together with the base, each time
 * just before it. A level begins through either Start or StartWithTutorial; the latter keeps the
 * timer blocked until the tutorial is disposed. Completion and progress both derive from the
 * model's found counter.
 */
#include "game/level/play/level_regular_presenter.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_timer.h"
#include "game/level/tutorial/i_tutorial_presenter.h"

namespace game {

LevelRegularPresenter::LevelRegularPresenter(std::shared_ptr<LevelRegularModel> model,
                                             std::shared_ptr<LevelRegularViewModel> viewModel,
                                             std::shared_ptr<LevelRegularCamera> camera,
                                             std::shared_ptr<game::LevelSelection> selection,
                                             std::shared_ptr<LevelTimer> timer)
    : LevelPresenterBase(model, viewModel, camera, selection), _timer(std::move(timer)) {
  // The base received copies, so these parameters are still valid to check; the timer was moved,
  // hence the member. All checks must precede Prepare, as Camera() dereferences its pointer.
  ClassExtensions::ThrowIfNull(model);
  ClassExtensions::ThrowIfNull(viewModel);
  ClassExtensions::ThrowIfNull(camera);
  ClassExtensions::ThrowIfNull(_timer);
  ClassExtensions::ThrowIfNull(selection);
  Camera().Prepare();
}

void LevelRegularPresenter::Start() {
  _timer->Block(false);
  _timer->Start();
  LevelPresenterBase::Start();
}

void LevelRegularPresenter::StartWithTutorial(const std::shared_ptr<ITutorialPresenter>& tutorial) {
  ClassExtensions::ThrowIfNull(tutorial);
  // Blocked before the tutorial starts: a tutorial with nothing to teach disposes inside Start.
  _timer->Block(true);
  _timer->Start();
  LevelPresenterBase::Start();
  // The timer is shared with the level's own objects; the connection goes with this presenter.
  _tutorialDisposed = tutorial->OnTutorialDisposed.Subscribe([timer = std::weak_ptr<LevelTimer>(_timer),
                                                              this](ITutorialPresenter&) {
    _tutorialDisposed.Disconnect();
    if (auto held = timer.lock()) held->Block(false);
  });
  // Must come after the subscription: a tutorial that disposes inside Start would otherwise go
  // unheard and leave the timer blocked.
  tutorial->Start();
}

void LevelRegularPresenter::Stop() {
  _timer->Stop();
  LevelPresenterBase::Stop();
}

void LevelRegularPresenter::Pause(bool pause) {
  if (pause) {
    _timer->Pause();
  } else {
    _timer->UnPause();
  }
  LevelPresenterBase::Pause(pause);
}

// A level with no items counts as completed (0 equals 0), although its progress reads 0.
bool LevelRegularPresenter::IsCompleted() const {
  return Model().ItemsFounded().CurrentValue() == Model().ItemsCount();
}

float LevelRegularPresenter::GetProgress01() const {
  const int count = Model().ItemsCount();
  if (count == 0) return 0.0f;
  // The casts avoid integer division: 3 found of 4 gives 0.75, not 0.
  return static_cast<float>(Model().ItemsFounded().CurrentValue()) / static_cast<float>(count);
}

// With factor 2, an orthographic size of 5 over a picture height of 20 gives a scale of 0.5.
float LevelRegularPresenter::GetCrossScale() const { return ZoomedCrossScale(2.0f); }

void LevelRegularPresenter::CompleteLastStep() {
  // The list is taken once up front, so finds made in the loop do not shift the indices.
  const std::vector<platform::Ref<SelectableItem>> items = GetNonCollectedItems();
  if (items.size() < 2) return;
  // Stops one short of the end to leave the last item for the player: with four remaining, indices
  // 0 to 2 are selected.
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    // A handler of one find may have destroyed a later item; a gone one is skipped.
    if (SelectableItem* item = items[i].Get()) LevelSelection().TouchSelectionLogic().SelectManual(*item);
  }
}

}  // namespace game
