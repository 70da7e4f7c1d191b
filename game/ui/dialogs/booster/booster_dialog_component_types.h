#pragma once
#include "platform/scene/component_type_registry.h"

namespace game {

// "AdsBoosterDialog".
void RegisterBoosterDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
