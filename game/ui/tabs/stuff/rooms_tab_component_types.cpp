/*
 * Ties a template's component name to the class the registry creates for it.
 */
#include "game/ui/tabs/stuff/rooms_tab_component_types.h"

#include "game/ui/tabs/stuff/start_stuff_hud.h"

namespace game {

void RegisterRoomsTabComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<StartStuffHUD>("StartStuffHUD");
}

}  // namespace game
