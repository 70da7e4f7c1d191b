/*
 * Formats a sale's remaining time once and writes the same string to the bundle card's timer label
 * and to the offer widget, skipping whichever is absent.
 */
#include "game/ui/tabs/market/product_widget_sale_discount.h"

#include "game/core/time/time_utils.h"

namespace game {

// A view that is not a UIBundleProduct becomes null in the dynamic_cast, and UpdateUI then writes
// to the widget alone.
ProductWidgetSaleDiscount::ProductWidgetSaleDiscount(std::shared_ptr<storage::SaleData> data, UIProduct* view,
                                                     std::shared_ptr<PremiumProduct> product,
                                                     std::shared_ptr<IWidgetViewModel> widget)
    : SaleDiscount(std::move(data)),
      _viewMarket(dynamic_cast<UIBundleProduct*>(view)),
      _product(std::move(product)),
      _widget(std::move(widget)) {}

void ProductWidgetSaleDiscount::UpdateUI() {
  const std::string text = TimeUtils::GetTimerFormatHMS(static_cast<int32_t>(Data()->RemainingTime));
  if (auto* view = _viewMarket.Get()) {
    if (auto* count = view->Discount().TimerCount.Get()) count->SetText(text);
  }
  if (_widget) _widget->SetTimerTextIfHas(text);
}

}  // namespace game
