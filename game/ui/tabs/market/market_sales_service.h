#pragma once
// MarketSalesService: the timed sales. A discounted bundle whose offer widget appears on the main tab
// goes on sale for DiscountEstimatedTime seconds, counted down on its market card and on the widget;
// the sale is saved with the market record and, at the next start, continues minus the time the
// game was closed (from the close record's stamp to the trusted clock). At zero, on purchase of its
// discount id, or when its widget goes, the sale and its widget go.
//
//   groups->InitializeMarket(content);   // first
//   sales->InitializeSales();            // restores the saved sales, lists the permanent offers, listens
//   sales->AddSaleIfCan("no_ads", true); // a bundle's card first in the sales group (no timer)
//
// Restoring drops a saved sale whose product is no longer a discounted bundle or whose time ran out;
// the next save of the document stores what remains. A purchase of a one-time product also takes
// its card out of the sales (or else the bundles) group.
// Lifetime: owned by the container, made at its build. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/market/discount_observer.h"
#include "game/economy/market/premium_market_system.h"
#include "game/services/ntp/i_ntp_service.h"
#include "game/ui/tabs/market/market_group_service.h"
#include "game/ui/tabs/market/product_widget_sale_discount.h"
#include "game/ui/tabs/regular/widgets/widgets_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class MarketSalesService final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<PremiumMarketSystem, MarketGroupService, DiscountObserver,
                                    RegularTabWidgetsService, GamePlayDataService, INTPService>;
  // ArgumentNullException naming the missing collaborator's type.
  MarketSalesService(std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                     std::shared_ptr<MarketGroupService> marketGroupService,
                     std::shared_ptr<DiscountObserver> discountObserver,
                     std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService,
                     std::shared_ptr<GamePlayDataService> gamePlayDataService, std::shared_ptr<INTPService> ntpService);

  void InitializeSales();
  void AddSaleIfCan(const std::string& id, bool setAsFirst);
  const std::vector<std::shared_ptr<ProductWidgetSaleDiscount>>& Discounts() const { return _discounts; }
  void Dispose() override;

 private:
  storage::PremiumMarketData* Data() const;
  void Restore(const std::shared_ptr<storage::SaleData>& sale, double closedSeconds);
  void Observe(const std::shared_ptr<storage::SaleData>& sale, const std::shared_ptr<PremiumProduct>& bundle,
               UIProduct* view, const std::shared_ptr<IWidgetViewModel>& widget);
  void AddSale(const WidgetsService::Widget& widget);
  void RemoveSale(const WidgetsService::Widget& widget);
  void OnProductPurchased(const std::string& id);
  void OnDiscountTimerOver(SaleDiscount& sale);

  std::shared_ptr<PremiumMarketSystem> _premiumMarketSystem;
  std::shared_ptr<MarketGroupService> _marketGroupService;
  std::shared_ptr<DiscountObserver> _discountObserver;
  std::shared_ptr<RegularTabWidgetsService> _regularTabWidgetsService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<INTPService> _ntpService;
  std::vector<std::shared_ptr<ProductWidgetSaleDiscount>> _discounts;
  platform::ScopedConnection _widgetAdded;
  platform::ScopedConnection _widgetRemoved;
  platform::ScopedConnection _purchased;
  platform::ScopedConnection _timeOver;
};

}  // namespace game
