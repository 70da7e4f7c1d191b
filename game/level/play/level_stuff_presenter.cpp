/*
 * Answers the win and progress questions by walking the picture's goals afresh on each call, so no
 * separate counter has to be kept in step with the finds. The picture is reached through the view
 * model; once it is gone the level reads as not completed, with progress 0.
 */
#include "game/level/play/level_stuff_presenter.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_stuff_model.h"

namespace game {

LevelStuffPresenter::LevelStuffPresenter(std::shared_ptr<LevelStuffModel> model,
                                         std::shared_ptr<LevelStuffViewModel> viewModel,
                                         std::shared_ptr<LevelStuffCamera> camera,
                                         std::shared_ptr<game::LevelSelection> selection)
    : LevelPresenterBase(model, viewModel, camera, selection) {
  // The base was given the parameters without std::move, so they still hold their pointers and can
  // be checked here.
  ClassExtensions::ThrowIfNull(model);
  ClassExtensions::ThrowIfNull(viewModel);
  ClassExtensions::ThrowIfNull(camera);
  ClassExtensions::ThrowIfNull(selection);
  Camera().Prepare();
}

LevelStuffImage* LevelStuffPresenter::Image() const { return ViewModel().Environment().LevelStuffImage.Get(); }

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
  // Also reached when no living item is left, while GetProgress01 returns 0 in that case.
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
  // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
  return static_cast<float>(collected) / static_cast<float>(total);
}

float LevelStuffPresenter::GetCrossScale() const { return ZoomedCrossScale(0.5f); }

void LevelStuffPresenter::CompleteLastStep() {
  // A local list, so finds made in the loop do not shift the indexes.
  const std::vector<platform::Ref<SelectableItem>> items = GetNonCollectedItems();
  if (items.size() < 2) return;
  // Stops one short of the end: with 3 items, indexes 0 and 1 are selected and 2 is left to find.
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    // A handler of one find may have destroyed a later item or collected a repeated one.
    SelectableItem* item = items[i].Get();
    if (item && !item->IsCollected()) LevelSelection().TouchSelectionLogic().SelectManual(*item);
  }
}

}  // namespace game
