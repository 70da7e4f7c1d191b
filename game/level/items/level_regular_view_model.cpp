/*
 * Serves the level's items, hide animation and teardown from one shared environment, read again on
 * each call instead of cached. The constructor rejects a null environment or shape, so later
 * methods dereference _environment unchecked; the picture and container inside it may still be
 * empty and are tested where used.
 */
#include "game/level/items/level_regular_view_model.h"

#include "game/core/class_extensions.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_shape.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace game {

LevelRegularViewModel::LevelRegularViewModel(std::shared_ptr<LevelRegularEnvironment> environment,
                                             std::shared_ptr<game::LevelShape> shape)
    : _environment(std::move(environment)), _shape(std::move(shape)) {
  // The members are tested, not the parameters, which the moves above have already emptied.
  ClassExtensions::ThrowIfNull(_environment);
  ClassExtensions::ThrowIfNull(_shape);
}

std::vector<platform::Ref<SelectableItem>> LevelRegularViewModel::GetItems() const {
  std::vector<platform::Ref<SelectableItem>> items;
  if (!_environment->LevelImage) return items;
  for (auto& item : _environment->LevelImage->levelItems) items.emplace_back(item);
  return items;
}

void LevelRegularViewModel::HideView(std::function<void()> callback) {
  auto container = _environment->Container;
  if (!container || !container->ContainerForeground) {
    // With nothing to shrink the callback runs before HideView returns, so the caller must be
    // ready for it by then.
    if (callback) callback();
    return;
  }
  auto shrink = platform::tween::ScaleTo(*container->ContainerForeground, platform::Vector3(), kHideSeconds);
  shrink->OnComplete([callback = std::move(callback)] {
    // The local copy keeps the function alive should running it destroy the tween that holds this
    // lambda.
    auto run = callback;
    if (run) run();
  });
}

void LevelRegularViewModel::Dispose() {
  if (auto& container = _environment->Container) platform::scene::Destroy(container->gameObject());
  LevelViewModel::Dispose();
}

}  // namespace game
