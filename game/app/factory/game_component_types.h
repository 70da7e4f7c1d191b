#pragma once
// The component types templates may name: the canvas UI ones of the platform, then the game's own.
// A game component joins with one line in game_component_types.cpp; one with an Inject list gets its
// collaborators when a template copy is made through the CreateManager (component_type_registry.h).
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterGameComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
