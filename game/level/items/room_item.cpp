/*
 * Finds the entry's components on waking and switches its highlight and collider together.
 */
#include "game/level/items/room_item.h"

#include "game/level/items/level_item_gradient_link.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

void RoomItem::Awake() {
  SelectableItem::Awake();
  // References filled beforehand are kept; the lookup only fills empty ones.
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<platform::scene::SpriteRenderer>();
  if (!collider2D) collider2D = gameObject().GetComponent<platform::physics::CircleCollider2D>();
}

platform::physics::Collider2D* RoomItem::Collider2D() const { return collider2D.Get(); }

void RoomItem::Mark(bool marked) {
  LevelItemGradientLink::Enable(itemGradient.Get(), marked);
  // Goes through Collider2D(), so it has no effect while collider2D is empty.
  Enable(marked);
}

}  // namespace game
