#include "game/level/items/room_image.h"

#include "game/level/items/room_item.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

void RoomImage::Awake() {
  if (levelItems.empty()) {
    for (RoomItem* item : gameObject().GetComponentsInChildren<RoomItem>(true)) levelItems.emplace_back(item);
  }
  for (auto& item : levelItems) {
    if (!item) continue;
    // The entry may not have woken yet, so look the renderer up here rather than rely on its Awake.
    auto* renderer = item->spriteRenderer ? item->spriteRenderer.Get()
                                          : item->gameObject().GetComponent<platform::scene::SpriteRenderer>();
    if (renderer) renderer->SetEnabled(false);
  }
}

}  // namespace game
