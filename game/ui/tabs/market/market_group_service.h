#pragma once
// MarketGroupService: builds the market tab's groups the first time the tab is initialised and routes
// their buy buttons to the market. Top to bottom: "sales" (made with its first sale, gone with its
// last), "bundles" and "boosters" (booster packs); a group exists only when it has products.
//
//   groups->InitializeMarket(tab.Content());        // once per process; later calls do nothing
//   auto* sale = groups->AddSaleProduct(bundle);     // the sales group comes first when it is new
//   groups->RemoveSaleProduct("newbie_set_bundle");  // the group goes with its last card
//
// A press buys the card's product at once (PremiumMarketSystem::BuyPremiumProduct). Each group title
// has a spacer above it; the bundles' spacer is shown only while a sales group stands above it.
// Lifetime: owned by the container; the views belong to the tab's content. Main thread only.
#include <memory>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/economy/market/premium_market_system.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/market/market_constructor_service.h"
#include "game/ui/tabs/market/premium_market_settings.h"
#include "game/ui/tabs/market/product_groups.h"
#include "game/ui/views/view_elements_service.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class MarketGroupService final {
 public:
  static constexpr const char* kSalesTitle = "ui.market.sales";
  static constexpr const char* kBundlesTitle = "ui.market.bundles";
  static constexpr const char* kBoostersTitle = "ui.market.boosters";

  using Inject = platform::di::Deps<PremiumMarketSystem, MarketConstructorService, PremiumMarketSettings,
                                    LocalizationSystem, ViewElementsService, CreateManager>;
  // ArgumentNullException naming the missing collaborator's type.
  MarketGroupService(std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                     std::shared_ptr<MarketConstructorService> marketConstructorService,
                     std::shared_ptr<PremiumMarketSettings> settings,
                     std::shared_ptr<LocalizationSystem> localizationSystem,
                     std::shared_ptr<ViewElementsService> viewElementsService,
                     std::shared_ptr<CreateManager> createManager);

  void InitializeMarket(platform::scene::Transform* content);
  bool IsInitialized() const { return _isInitialized; }

  BundlesProductGroup* Sales() const { return _sales.get(); }
  BundlesProductGroup* Bundles() const { return _bundles.get(); }
  PacksProductGroup* Packs() const { return _packs.get(); }

  // A card for the bundle in the sales group, which is made first when there is none.
  const ProductViewModel* AddSaleProduct(const std::shared_ptr<PremiumProduct>& bundle);
  bool RemoveSaleProduct(const std::string& id);
  bool RemoveBundleProduct(const std::string& id);

 private:
  struct Parts {
    UIProductGroup* title = nullptr;
    platform::scene::Transform* layout = nullptr;
  };
  Parts CreateGroupParts(const char* titleId, bool blankActive, const std::string& layoutKey);
  void CreateSales();
  void DestroySales();
  void Buy(ProductGroup* group, UIProduct& pressed);

  std::shared_ptr<PremiumMarketSystem> _premiumMarketSystem;
  std::shared_ptr<MarketConstructorService> _marketConstructorService;
  std::shared_ptr<PremiumMarketSettings> _settings;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<ViewElementsService> _viewElementsService;
  std::shared_ptr<CreateManager> _createManager;
  bool _isInitialized = false;
  platform::Ref<platform::scene::Transform> _content;
  std::unique_ptr<BundlesProductGroup> _sales;
  std::unique_ptr<BundlesProductGroup> _bundles;
  std::unique_ptr<PacksProductGroup> _packs;
  platform::ScopedConnection _salesClick;
  platform::ScopedConnection _bundlesClick;
  platform::ScopedConnection _packsClick;
};

}  // namespace game
