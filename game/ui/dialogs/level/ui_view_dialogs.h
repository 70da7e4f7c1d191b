#pragma once
// The two dialog view bases: a fade or a quartic pop that the dialog container accepts (IViewDialog).
//
//   class FailDialog final : public UIViewFadeDialog { ... };     // a template root component
//   viewDialogService->GetOrCreateIfNotExist<FailDialog>();
//
// They add nothing to their animation but the marker.
#include "game/ui/kit/ui_view.h"

namespace game {

class UIViewFadeDialog : public UIViewFade, public virtual IViewDialog {};
class UIViewQuartDialog : public UIViewQuart, public virtual IViewDialog {};

}  // namespace game
