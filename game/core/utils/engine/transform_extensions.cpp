/*
 * Destroys a node's direct children from a list of handles taken beforehand, then returns the node
 * for chaining.
 */
#include "game/core/utils/engine/transform_extensions.h"

#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

platform::scene::Transform& TransformExtensions::DestroyChildren(platform::scene::Transform& node,
                                                                 bool /*isImmediate*/) {
  // A destroyed child leaves the hierarchy at once, so destroying while indexing would shift the
  // later children down and skip every second one.
  std::vector<platform::Ref<platform::scene::GameObject>> children;
  children.reserve(node.ChildCount());
  for (size_t i = 0; i < node.ChildCount(); ++i) children.emplace_back(&node.Child(i)->gameObject());
  // Handles, since a child's hooks may destroy a later child first.
  for (const auto& child : children) {
    if (child && !child->IsDestroyed()) platform::scene::Destroy(*child);
  }
  return node;
}

}  // namespace game
