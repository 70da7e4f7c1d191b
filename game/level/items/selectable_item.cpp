/*
 * Keeps an item's collider, selectable component and collected flag in step, tolerating a missing
 * collider or selectable.
 */
#include "game/level/items/selectable_item.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace game {

void SelectableItem::Awake() {
  if (!selectableByFinger) selectableByFinger = gameObject().GetComponent<platform::touch::Selectable>();
}

void SelectableItem::Collect() {
  Enable(false);
  SetSelectableEnabled(false);
  // Set before the event is raised, so listeners already see the item as collected.
  _isCollected = true;
  onCollected(*this);
}

void SelectableItem::Enable(bool enabled) {
  if (auto* collider = Collider2D()) collider->SetEnabled(enabled);
}

void SelectableItem::SetSelectableEnabled(bool enabled) {
  if (selectableByFinger) selectableByFinger->SetEnabled(enabled);
}

}  // namespace game
