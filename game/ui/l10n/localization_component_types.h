#pragma once
// Template types of localisation: "LocalizeString" with its "Id".
namespace platform::scene {
class ComponentTypeRegistry;
}

namespace game {

void RegisterLocalizationComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
