#pragma once
// AdBreakDialog: the short notice that an ad comes next. It has no widgets and no logic: everything
// it shows is in its template (content/templates/ui/dialogs/ad_break_dialog.json), and the ad
// breaker shows and closes it through AdBreakDialogViewModel.
//
//   {"type": "AdBreakDialog"}   // the template root's component
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/scene/component_type_registry.h"

namespace game {

class AdBreakDialog final : public UIViewFadeDialog {};

void RegisterAdBreakDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
