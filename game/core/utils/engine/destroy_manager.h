#pragma once
// DestroyManager: the one call views and level copies use to end their scene object.
//
//   DestroyManager::Destroy(view.gameObject());
//
// The object is destroyed at once in the logical sense: detached, hidden, out of hit tests, and every
// Ref to it reads as gone before this returns. Its memory is freed at the end of the frame, so the
// caller (an animation end step, a click handler) may keep running on it until it returns.
#include "platform/scene/game_object.h"

namespace game {

class DestroyManager {
 public:
  static void Destroy(platform::scene::GameObject& object);
};

}  // namespace game
