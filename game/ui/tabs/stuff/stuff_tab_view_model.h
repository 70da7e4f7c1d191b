#pragma once
// The hidden-stuff rooms tab, for now a "coming soon" page: UIStuffTab is its view, StuffTabViewModel
// its view model. The rooms list and its play button are a later feature.
#include "game/ui/menu/ui_tab.h"
#include "game/ui/vm/view_model_kinds.h"
#include "platform/di/container.h"

namespace game {

class UIStuffTab final : public UITab {};

class StuffTabViewModel final : public ViewModelTab<UIStuffTab> {
 public:
  StuffTabViewModel() = default;
};

}  // namespace game
