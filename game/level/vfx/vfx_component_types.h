#pragma once
#include "platform/scene/component_type_registry.h"

namespace game {

// "ShineVFX", "CrossVFX" (its cross and bar images), and the other pooled effects of the level.
void RegisterVFXComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
