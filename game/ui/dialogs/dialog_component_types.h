#pragma once
// The service dialogs' component types for templates (content/templates/ui/dialogs/):
//   {"type": "ExitDialog"}, {"type": "RestartDialog"}, {"type": "LivesDialog"},
//   {"type": "NoInternetDialog"}, {"type": "GdprDialog"}, {"type": "SettingsDialog"}, {"type": "RateUsDialog"},
//   {"type": "UIToggle", "OnGraphic": "@On", "OffGraphic": "@Off"}
// Each dialog binds its widgets from fixed child names of its template root; a missing child fails
// the template at load with its path.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
