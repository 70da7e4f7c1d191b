#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/market/market_first_launch_writer.h"
#include "game/economy/market/market_products_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds the premium market. For now only its product list (MarketProductsSettings,
// content/settings/market_products.json) as an instance, which the saved market record of a new
// player is made from (MarketFirstLaunchWriter); the catalogue objects and services come with the
// feature.
class PremiumMarketSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<MarketProductsSettings>(container);
    container.BindInterfacesTo<MarketFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
  }
};

}  // namespace game
