/*
 * Keeps a timed sale's saved record, market card and offer widget in step, tied together by one
 * ProductWidgetSaleDiscount that is held in _discounts and by the observer. A sale begins when a
 * widget appears or when a saved one is restored. Timer end, purchase and widget removal all lead
 * to RemoveSale. The market groups must be built before InitializeSales, which connects its
 * handlers only after restoring.
 */
#include "game/ui/tabs/market/market_sales_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/economy/offers/offer_table.h"
#include "platform/base/bind_weak.h"

namespace game {

namespace {

// Null for a null product as well as for one of another kind, so callers test the lookup and the
// type in one step.
std::shared_ptr<BundleProduct> AsBundle(const std::shared_ptr<PremiumProduct>& product) {
  return std::dynamic_pointer_cast<BundleProduct>(product);
}

}  // namespace

MarketSalesService::MarketSalesService(std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                       std::shared_ptr<MarketGroupService> marketGroupService,
                                       std::shared_ptr<DiscountObserver> discountObserver,
                                       std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService,
                                       std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                       std::shared_ptr<INTPService> ntpService)
    : _premiumMarketSystem(ClassExtensions::ThrowIfNull(premiumMarketSystem)),
      _marketGroupService(ClassExtensions::ThrowIfNull(marketGroupService)),
      _discountObserver(ClassExtensions::ThrowIfNull(discountObserver)),
      _regularTabWidgetsService(ClassExtensions::ThrowIfNull(regularTabWidgetsService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _ntpService(ClassExtensions::ThrowIfNull(ntpService)) {}

// Null when there is no market record. Restore uses the result unchecked, because InitializeSales
// calls it only after finding the record.
storage::PremiumMarketData* MarketSalesService::Data() const {
  return _gamePlayDataService->GamePlayData()->StorageData().PremiumMarket().GetData().get();
}

void MarketSalesService::InitializeSales() {
  if (auto* data = Data(); data && !data->Sales.empty()) {
    const auto close = _gamePlayDataService->GameFastData()->CloseParams()->GetData();
    const double closed = _ntpService->UtcNow().SecondsSinceEpoch() - static_cast<double>(close.appCloseTimestampUTC);
    // The list is emptied first and Restore pushes back the sales that survive. Looping over
    // data->Sales itself would break, as those pushes could invalidate the iteration.
    auto saved = std::exchange(data->Sales, {});
    for (const auto& sale : saved) {
      if (sale) Restore(sale, closed);
    }
  }
  const auto& offers = _premiumMarketSystem->Offers();
  // Walks backwards so that the first permanent offer is added last and its new card ends at the
  // front. The other cards fall in by priority, because adding a bundle card re-sorts the whole
  // group.
  for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
    if ((*it)->IsPermanent) AddSaleIfCan((*it)->Id, true);
  }
  auto& widgets = _regularTabWidgetsService->ModelRegistrator();
  _widgetAdded = widgets.onItemAdded.Subscribe(platform::BindWeak(this, &MarketSalesService::AddSale));
  _widgetRemoved = widgets.onItemRemoved.Subscribe(platform::BindWeak(this, &MarketSalesService::RemoveSale));
  _purchased = _premiumMarketSystem->OnProductPurchased.Subscribe(
      platform::BindWeak(this, &MarketSalesService::OnProductPurchased));
  _timeOver = _discountObserver->OnDiscountTimerOver.Subscribe(
      platform::BindWeak(this, &MarketSalesService::OnDiscountTimerOver));
}

void MarketSalesService::Restore(const std::shared_ptr<storage::SaleData>& sale, double closedSeconds) {
  auto product = _premiumMarketSystem->FindProductById(sale->ProductId);
  auto bundle = AsBundle(product);
  // The record has not been put back yet, so returning here or just below is what drops the sale.
  if (!bundle || !bundle->IsDiscount) return;
  // With 900 seconds left and the game closed for 600, the sale resumes at 300; with 500 left it
  // is clamped to 0 and dropped.
  sale->RemainingTime = static_cast<float>(std::max(0.0, static_cast<double>(sale->RemainingTime) - closedSeconds));
  if (sale->RemainingTime <= 0.0f) return;
  // Stored before the views are made, so a sale whose card or widget cannot be created is still
  // kept and observed.
  Data()->Sales.push_back(sale);
  const ProductViewModel* card = _marketGroupService->AddSaleProduct(product);
  UIProduct* view = card ? card->View.Get() : nullptr;
  const OfferEntry* entry = OfferTable::FindByProductId(bundle->Id);
  // Not listening yet: the widget's registration starts no second sale.
  auto widget = entry ? _regularTabWidgetsService->CreateAndShowOfferWidget(entry->Kind) : nullptr;
  Observe(sale, product, view, widget);
}

// The discount is given the same SaleData object that sits in the saved list, which lets
// RemoveSale erase the record by pointer. The view may be null when no card was made.
void MarketSalesService::Observe(const std::shared_ptr<storage::SaleData>& sale,
                                 const std::shared_ptr<PremiumProduct>& bundle, UIProduct* view,
                                 const std::shared_ptr<IWidgetViewModel>& widget) {
  auto discount = std::make_shared<ProductWidgetSaleDiscount>(sale, view, bundle, widget);
  _discounts.push_back(discount);
  _discountObserver->AddObserver(discount);
}

void MarketSalesService::AddSaleIfCan(const std::string& id, bool setAsFirst) {
  auto product = _premiumMarketSystem->FindProductById(id);
  if (!AsBundle(product)) return;
  // A bundle already in the sales group is left as it is; its card is not moved to the front
  // either.
  if (auto* sales = _marketGroupService->Sales(); sales && sales->IsContainsProduct(product->Id)) return;
  const ProductViewModel* card = _marketGroupService->AddSaleProduct(product);
  if (setAsFirst && card) {
    if (auto* view = card->View.Get()) view->transform().SetAsFirstSibling();
  }
}

void MarketSalesService::AddSale(const WidgetsService::Widget& widget) {
  if (!widget) return;
  auto product = _premiumMarketSystem->FindProductById(widget->ProductId());
  auto bundle = AsBundle(product);
  if (!bundle) return;
  const ProductViewModel* card = _marketGroupService->AddSaleProduct(product);
  // A bundle without a discount gets only its card: no record, no timer. RemoveSale still takes
  // that card away when the widget goes.
  if (!bundle->IsDiscount) return;
  auto sale = std::make_shared<storage::SaleData>(widget->ProductId(), static_cast<float>(bundle->DiscountEstimatedTime));
  if (auto* data = Data()) data->Sales.push_back(sale);
  Observe(sale, product, card ? card->View.Get() : nullptr, widget);
}

// Can run twice for one widget, as the timer and purchase handlers call it and then remove the
// widget, whose removal event is also routed here. The second pass finds no discount left to end.
void MarketSalesService::RemoveSale(const WidgetsService::Widget& widget) {
  if (!widget) return;
  auto held = std::find_if(_discounts.begin(), _discounts.end(),
                           [&](const std::shared_ptr<ProductWidgetSaleDiscount>& d) { return d->Widget() == widget; });
  if (held != _discounts.end()) {
    // Copied out because the erase invalidates held, while the observer and the saved list still
    // have to be cleared by this pointer.
    auto discount = *held;
    _discounts.erase(held);
    _discountObserver->RemoveObserver(discount);
    if (auto* data = Data()) std::erase(data->Sales, discount->Data());
    _gamePlayDataService->Save();
  }
  _marketGroupService->RemoveSaleProduct(widget->ProductId());
}

void MarketSalesService::OnDiscountTimerOver(SaleDiscount& sale) {
  auto* timer = dynamic_cast<ProductWidgetSaleDiscount*>(&sale);
  if (!timer) return;
  // Taken by value before RemoveSale, which drops the discount from _discounts and the observer
  // and may leave timer dangling.
  auto widget = timer->Widget();
  RemoveSale(widget);
  _regularTabWidgetsService->RemoveWidget(widget);
}

void MarketSalesService::OnProductPurchased(const std::string& id) {
  for (const auto& discount : _discounts) {
    auto bundle = AsBundle(discount->Product());
    // A discounted purchase arrives under the discount's own id, so it is matched against the
    // running sales before the plain product lookup.
    if (bundle && bundle->DiscountData.Id == id) {
      auto widget = discount->Widget();
      RemoveSale(widget);
      _regularTabWidgetsService->RemoveWidget(widget);
      // The loop must end here, since RemoveSale has changed the list being walked.
      return;
    }
  }
  auto product = _premiumMarketSystem->FindProductById(id);
  // Products that can be bought again keep their cards.
  if (product && product->IsOneTime()) {
    if (!_marketGroupService->RemoveSaleProduct(product->Id)) _marketGroupService->RemoveBundleProduct(product->Id);
  }
}

// Only stops listening. Running discounts and their saved records stay untouched, so the sales can
// be restored at the next start.
void MarketSalesService::Dispose() {
  _widgetAdded.Disconnect();
  _widgetRemoved.Disconnect();
  _purchased.Disconnect();
  _timeOver.Disconnect();
}

}  // namespace game
