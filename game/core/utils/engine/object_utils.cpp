#include "game/core/utils/engine/object_utils.h"

#include "platform/base/exceptions.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace game {

bool ObjectUtils::IsValid(const platform::Trackable* object) {
  if (object == nullptr || !object->IsAlive()) return false;
  if (const auto* node = dynamic_cast<const platform::scene::GameObject*>(object)) return !node->IsDestroyed();
  if (const auto* component = dynamic_cast<const platform::scene::Component*>(object)) {
    if (component->IsDestroyed()) return false;
    // A component reads destroyed with its object, from the start of the object's destruction.
    try {
      return !component->gameObject().IsDestroyed();
    } catch (const platform::InvalidOperationException&) {
      return true;  // not attached yet: it exists and nothing destroyed it
    }
  }
  return true;
}

}  // namespace game
