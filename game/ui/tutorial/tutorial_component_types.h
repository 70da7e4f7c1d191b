#pragma once
// The component types of the tutorial and hint views' templates.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterTutorialComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
