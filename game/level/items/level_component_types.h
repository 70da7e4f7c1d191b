#pragma once
// The component types level templates name: sprites, sorting groups, colliders, the selectable
// component, and the level's own components (pictures, items, rooms, the container).
//
//   RegisterLevelComponentTypes(registry);     // once, at start-up, before templates load
//
// "SpriteRenderer" loads its sprite through the current SpriteLibrary at template load, so a missing
// or bad sprite fails the load with the file and the JSON path; with no current library the load
// fails too. Sprite forms: "sprites/pond/frog" or {"key": ..., "pivot": [0.5, 0.5], "ppu": 100}.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterLevelComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
