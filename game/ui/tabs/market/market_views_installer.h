#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/ui/tabs/market/market_constructor_service.h"
#include "game/ui/tabs/market/market_group_service.h"
#include "game/ui/tabs/market/market_sales_service.h"
#include "game/ui/tabs/market/premium_market_settings.h"
#include "game/ui/tabs/regular/widgets/widgets_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the market's views and timed sales: the view templates (PremiumMarketSettings), the preview
// items, the groups, the main tab's offer widgets and the sales, made at container build.
class MarketViewsInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<PremiumMarketSettings>(container);
    container.Bind<MarketConstructorService>().AsSingle();
    container.Bind<MarketGroupService>().AsSingle();
    container.Bind<RegularTabWidgetsService>().AsSingle();
    container.BindInterfacesAndSelfTo<MarketSalesService, platform::di::IDisposable>().AsSingle().NonLazy();
  }
};

}  // namespace game
