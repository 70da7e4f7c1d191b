#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/market/award_manager.h"
#include "game/economy/market/discount_observer.h"
#include "game/economy/market/market_first_launch_writer.h"
#include "game/economy/market/market_products_settings.h"
#include "game/economy/market/premium_market_economics.h"
#include "game/economy/market/premium_market_system.h"
#include "game/economy/market/booster_manager_award.h"
#include "platform/di/container.h"

namespace game {

// Binds the premium market: its product list (MarketProductsSettings, from which the saved market
// record of a new player is made) and catalogue (PremiumMarketEconomics) as instances, the sale
// ticker, the grants (boosters through IBoosterAward) and PremiumMarketSystem, made at container
// build. The market's views and sales are bound by the ui.
class PremiumMarketSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<MarketProductsSettings>(container);
    BindSettings<PremiumMarketEconomics>(container);
    container.BindInterfacesTo<MarketFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
    container.BindInterfacesAndSelfTo<DiscountObserver, platform::di::IDisposable>().AsSingle();
    container.BindInterfacesTo<BoosterManagerAward, IBoosterAward>().AsSingle();
    container.Bind<AwardManager>().AsSingle();
    container.BindInterfacesAndSelfTo<PremiumMarketSystem, platform::di::IInitializable>().AsSingle().NonLazy();
  }
};

}  // namespace game
