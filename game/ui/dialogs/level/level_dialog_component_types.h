#pragma once
// The level dialogs' component types for templates (content/templates/ui/dialogs/):
//   {"type": "FinishRegularDialog"}, {"type": "FinishStuffDialog"}, {"type": "FailDialog"},
//   {"type": "FailStuffDialog"}
// Each binds its widgets from fixed child names of its template root (see the templates); a missing
// child fails the template at load with its path.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterLevelDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
