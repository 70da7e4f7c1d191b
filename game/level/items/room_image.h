#pragma once
// RoomImage: a room picture of the hidden-stuff tab: its layers and one RoomItem per hidden-stuff
// level of the room. When the room is created (Awake) every entry's sprite renderer is switched off
// and `levelItems` is gathered from the subtree in hierarchy order unless it was filled before.
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace game {

class RoomItem;

class RoomImage : public platform::scene::Component {
 public:
  std::string Id;
  std::vector<platform::Ref<RoomItem>> levelItems;
  platform::Vector2 size;
  platform::Vector2 center;
  platform::Vector2 centerOffset;

 protected:
  void Awake() override;
};

}  // namespace game
