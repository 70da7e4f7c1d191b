/*
 * Registers AdBreakDialog without a field reader, since it has no widgets to bind.
 */
#include "game/ui/dialogs/ad_break/ad_break_dialog.h"

namespace game {

void RegisterAdBreakDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<AdBreakDialog>("AdBreakDialog");
}

}  // namespace game
