#pragma once
// The component types of the game effects' templates (the hint navigator and its pieces).
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterEffectsComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
