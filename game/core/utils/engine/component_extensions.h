#pragma once
// ComponentExtensions::GetOrAddComponent<T>: the object's T, added when it has none.
//
//   auto& collider = ComponentExtensions::GetOrAddComponent<PolygonCollider>(item);
//
// "Has a T" follows GetComponent<T>: a component of a type derived from T counts. A new one is
// default-constructed, so it runs Awake (and OnEnable on an active object) before this returns.
#include "platform/scene/game_object.h"

namespace game {

class ComponentExtensions {
 public:
  template <typename T>
  static T& GetOrAddComponent(platform::scene::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }
};

}  // namespace game
