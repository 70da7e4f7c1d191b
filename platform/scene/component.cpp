/*
 * Gives a component access to its owner and passes changes of its enabled flag on to the
 * lifecycle.
 */
#include "platform/scene/component.h"

#include "platform/base/exceptions.h"
#include "platform/scene/game_object.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"

namespace platform::scene {

GameObject& Component::gameObject() const {
  if (!_owner) {
    throw InvalidOperationException(
        "Component::gameObject() was read before AddComponent attached the component; move that code "
        "from the constructor to Awake.");
  }
  return *_owner;
}

Transform& Component::transform() const { return gameObject().transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Without an owner, or once destroyed, only the flag changes and no lifecycle step runs.
  if (!_owner || _destroyed) return;
  // The guard lives to the end of the function, so it spans the whole Refresh.
  detail::PassGuard guard(_owner->GetWorld());
  detail::Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _owner && !_destroyed && _enabled && _owner->ActiveInHierarchy();
}

}  // namespace platform::scene
