#pragma once
// UITab: the base view of a tab's content (a fade view held by the tabs service's container).
#include "game/ui/kit/ui_view.h"

namespace game {

class UITab : public UIViewFade {};

}  // namespace game
