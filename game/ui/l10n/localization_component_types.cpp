/*
 * Teaches the template registry to build a LocalizeString: the fields are read first, and the
 * returned function applies them to a component.
 */
#include "game/ui/l10n/localization_component_types.h"

#include <string>

#include "game/ui/l10n/localize_string.h"
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterLocalizationComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  using platform::scene::ComponentFields;
  using platform::scene::Fields;
  registry.Register<LocalizeString>("LocalizeString", [](ComponentFields& f) -> Fields<LocalizeString> {
    auto id = f.Read<std::string>("Id");
    return [=](LocalizeString& text, const platform::scene::NodeLinks&) {
      // Without an "Id" in the template the component keeps the id it has.
      if (id) text.SetId(*id);
    };
  });
}

}  // namespace game
