#pragma once
// RoomItem: one entry of a room picture, leading to one hidden-stuff level. The hidden-stuff tab
// marks the entry of the next level to play (Mark), which shows its highlight and makes it tappable.
//
//   entry.Mark(true);         // highlight and circle collider on
//   entry.Level;              // "pictures/stuff/kitchen_shelf", the picture it opens
//
// Its sprite renderer is switched off when the room is created (RoomImage); the highlight is set
// by whoever builds it. The renderer and collider are found on the entry's object at Awake.
#include <string>

#include "game/level/items/selectable_item.h"
#include "platform/base/ref.h"

namespace platform::physics {
class CircleCollider2D;
}
namespace platform::scene {
class SpriteRenderer;
}

namespace game {

class LevelItemGradient;

class RoomItem : public SelectableItem {
 public:
  std::string Level;
  platform::Ref<platform::scene::SpriteRenderer> spriteRenderer;
  platform::Ref<LevelItemGradient> itemGradient;
  platform::Ref<platform::physics::CircleCollider2D> collider2D;

  platform::physics::Collider2D* Collider2D() const override;
  void Mark(bool marked);

 protected:
  void Awake() override;
};

}  // namespace game
