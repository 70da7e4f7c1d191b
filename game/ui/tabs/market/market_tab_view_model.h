#pragma once
// The market tab, for now a "coming soon" page: UIMarketTab is its view (Content holds what the
// market groups will fill) and MarketTabViewModel its view model. The market groups and sales are a
// later feature; CompleteInitialize has nothing to build yet.
#include "game/ui/menu/ui_tab.h"
#include "game/ui/vm/view_model_kinds.h"
#include "platform/di/container.h"

namespace game {

class UIMarketTab final : public UITab {
 public:
  platform::scene::Transform* Content() const { return _content.Get(); }
  void SetContent(platform::scene::Transform* content) { _content = content; }

 private:
  platform::Ref<platform::scene::Transform> _content;
};

class MarketTabViewModel final : public ViewModelTab<UIMarketTab> {
 public:
  MarketTabViewModel() = default;
};

}  // namespace game
