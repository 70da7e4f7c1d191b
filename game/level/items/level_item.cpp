/*
 * Colours and sorts an item through one of two pictures: its sprite renderer or its highlight.
 * ShowsHighlight makes that choice afresh on each call, so the highlight may go away at any time.
 * Collect raises the order, applies the colour and then runs the base class's part.
 */
#include "game/level/items/level_item.h"

#include "game/level/data/level_sorting_orders.h"
#include "game/level/items/level_item_gradient_link.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/renderer_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void LevelItem::Awake() {
  SelectableItem::Awake();
  // Handles that were set before Awake are kept; either may stay empty if the object lacks the
  // component.
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<platform::scene::SpriteRenderer>();
  if (!polygonCollider2D) polygonCollider2D = gameObject().GetComponent<platform::physics::PolygonCollider2D>();
}

platform::physics::Collider2D* LevelItem::Collider2D() const { return polygonCollider2D.Get(); }

void LevelItem::Collect() {
  SetSortingOrder(true, false);
  Coloring();
  SelectableItem::Collect();
}

void LevelItem::SetSortingOrder(bool isCollected, bool isAboveUI) {
  int order = id;
  // Above the UI wins over collected. An item with id 7 sorts at 7 only when both flags are false.
  if (isAboveUI) {
    order = isCollected ? LevelSortingOrders::ABOVE_UI_FOREGROUND_ITEMS : LevelSortingOrders::ABOVE_UI_ITEMS;
  } else if (isCollected) {
    order = LevelSortingOrders::ABOVE_FOREGROUND_ITEMS;
  }
  // Only the picture in use receives the order, so after a change of gradient state the order has
  // to be set again.
  if (ShowsHighlight()) {
    if (auto* group = LevelItemGradientLink::SortingGroupOf(itemGradient.Get())) group->SetSortingOrder(order);
  } else if (spriteRenderer) {
    spriteRenderer->SetSortingOrder(order);
  }
}

bool LevelItem::ShowsHighlight() const { return _isGradient && itemGradient; }

void LevelItem::Coloring() {
  if (!ShowsHighlight()) {
    if (spriteRenderer) spriteRenderer->SetColor(itemsColor);
    return;
  }
  // The highlight takes the sprite's place, so the sprite is switched off to keep the two from
  // drawing over each other.
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  LevelItemGradientLink::Enable(itemGradient.Get(), true);
}

std::shared_ptr<platform::tween::Sequence> LevelItem::AnimationBlick() {
  if (!spriteRenderer) return nullptr;
  platform::scene::SpriteRenderer& renderer = *spriteRenderer;
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(platform::tween::ColorTo(renderer, itemsColor, kBlickHalfSeconds));
  // Ends on white whatever tint the renderer had before; the two halves take 0.66 s together.
  sequence->Append(platform::tween::ColorTo(renderer, platform::Color::White(), kBlickHalfSeconds));
  sequence->SetTarget(renderer);
  return sequence;
}

void LevelItem::SetGradient(const GradientConfig& config) { LevelItemGradientLink::SetGradient(itemGradient.Get(), config); }

}  // namespace game
