#pragma once
// RegisterRoomsTabComponentTypes: the rooms tab's own view components for templates:
//   "StartStuffHUD": no fields (its images are bound by the tab).
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterRoomsTabComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
