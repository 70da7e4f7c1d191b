#pragma once
// The market tab: UIMarketTab is its view (Content holds the product groups) and MarketTabViewModel
// its view model, which builds the groups and then the timed sales once every tab exists.
#include <memory>

#include "game/ui/menu/ui_tab.h"
#include "game/ui/tabs/market/market_group_service.h"
#include "game/ui/tabs/market/market_sales_service.h"
#include "game/ui/vm/view_model_kinds.h"
#include "platform/di/container.h"
#include "platform/di/deps.h"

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
  using Inject = platform::di::Deps<MarketGroupService, MarketSalesService>;
  MarketTabViewModel(std::shared_ptr<MarketGroupService> marketGroupService,
                     std::shared_ptr<MarketSalesService> marketSalesService)
      : _marketGroupService(ClassExtensions::ThrowIfNull(marketGroupService)),
        _marketSalesService(ClassExtensions::ThrowIfNull(marketSalesService)) {}

  void CompleteInitialize() override {
    ViewModelTab<UIMarketTab>::CompleteInitialize();
    if (_marketGroupService->IsInitialized()) return;
    auto* view = ModelView();
    _marketGroupService->InitializeMarket(view ? view->Content() : nullptr);
    _marketSalesService->InitializeSales();
  }

 private:
  std::shared_ptr<MarketGroupService> _marketGroupService;
  std::shared_ptr<MarketSalesService> _marketSalesService;
};

}  // namespace game
