#pragma once
// The view kit's component types for templates: "UIButtonComponent" with its fields
//   {"type": "UIButtonComponent", "target": "@Icon", "scaleMultiply": 0.9, "animate": true, "play": true}
// (every field optional; the target defaults to the button's own node).
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterKitComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
