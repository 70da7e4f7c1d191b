#pragma once
// The offer widgets' component types for templates: "InfinityLivesWidget", "MoreHintsWidget",
// "NewbieSetWidget" (child Window/Button, reference "alarm"; the newbie set also child Window/Timer).
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterOfferWidgetComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
