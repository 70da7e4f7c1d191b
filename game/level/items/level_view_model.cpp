/*
 * Answers the item queries through the virtual GetItems, so a subclass that supplies only its list
 * gets filtering and bulk switching.
 */
#include "game/level/items/level_view_model.h"

#include "game/level/items/selectable_item.h"
#include "platform/base/exceptions.h"

namespace game {

std::vector<platform::Ref<SelectableItem>> LevelViewModel::GetNonCollectedItems() const {
  std::vector<platform::Ref<SelectableItem>> result;
  for (auto& item : GetItems()) {
    if (item && !item->IsCollected()) result.push_back(item);
  }
  return result;
}

void LevelViewModel::EnableItems(bool enabled) {
  // Collected items are included, but Enable touches only the collider, so their selectable
  // component stays off.
  for (auto& item : GetItems()) {
    if (item) item->Enable(enabled);
  }
}

void LevelViewModel::HideView(std::function<void()>) {
  throw platform::NotSupportedException("LevelViewModel::HideView is not implemented for this level kind");
}

void LevelViewModel::Dispose() { OnDisposed.Raise(); }

}  // namespace game
