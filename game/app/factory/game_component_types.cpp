/*
 * Gathers the component types of the platform and of the game's features into one registry. Each
 * feature has a function of its own that adds its types, and the single entry point here calls
 * them in turn on the registry it was handed. No state is kept, so a second registry has to be
 * passed through the same function to know the same types.
 */
#include "game/app/factory/game_component_types.h"

#include "game/level/gradients/gradient_component_types.h"
#include "game/ui/dialogs/booster/booster_dialog_component_types.h"
#include "game/ui/kit/kit_component_types.h"
#include "game/ui/l10n/localization_component_types.h"
#include "game/ui/dialogs/ad_break/ad_break_dialog.h"
#include "game/ui/dialogs/dialog_component_types.h"
#include "game/ui/dialogs/level/level_dialog_component_types.h"
#include "game/ui/dialogs/offers/offer_component_types.h"
#include "game/ui/menu/menu_component_types.h"
#include "game/ui/screens/screen_component_types.h"
#include "game/ui/tabs/market/market_component_types.h"
#include "game/ui/tabs/regular/widgets/offer_widget_component_types.h"
#include "game/ui/tabs/stuff/rooms_tab_component_types.h"
#include "game/ui/tutorial/tutorial_component_types.h"
#include "game/ui/effects/effects_component_types.h"
#include "game/level/items/level_component_types.h"
#include "game/level/vfx/vfx_component_types.h"
#include "platform/content/gui_component_types.h"

namespace game {

// The registry belongs to the caller and is changed in place.
void RegisterGameComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  platform::content::RegisterGuiComponentTypes(registry);
  RegisterLevelComponentTypes(registry);
  RegisterGradientComponentTypes(registry);
  RegisterKitComponentTypes(registry);
  RegisterLocalizationComponentTypes(registry);
  RegisterMenuComponentTypes(registry);
  RegisterScreenComponentTypes(registry);
  // Dialog types do not all come from one function: the level, general, offer, ad-break and
  // booster dialogs each have their own call in this list. A new dialog type fits best in the
  // function of its feature.
  RegisterLevelDialogComponentTypes(registry);
  RegisterDialogComponentTypes(registry);
  RegisterOfferComponentTypes(registry);
  RegisterMarketComponentTypes(registry);
  RegisterOfferWidgetComponentTypes(registry);
  RegisterRoomsTabComponentTypes(registry);
  RegisterAdBreakDialogComponentTypes(registry);
  RegisterTutorialComponentTypes(registry);
  RegisterEffectsComponentTypes(registry);
  RegisterVFXComponentTypes(registry);
  RegisterBoosterDialogComponentTypes(registry);
  // The game's views and level components register here as their features arrive, one line each:
  //   registry.Register<LivesDialogView>("LivesDialog", ReadLivesDialogFields);
}

}  // namespace game
