#pragma once
// ProductWidgetSaleDiscount: a timed sale shown twice, on its bundle's card in the market's sales
// group and on the main tab's offer widget; each second both read the time left ("11:59:59").
//
// The card and the widget may go first (the card with the market's content, the widget when it is
// removed): the sale then draws only where it still can. Main thread only.
#include <memory>

#include "game/economy/market/premium_products.h"
#include "game/economy/market/sale_discount.h"
#include "game/ui/tabs/market/ui_product_views.h"
#include "game/ui/vm/view_model_widget.h"
#include "platform/base/ref.h"

namespace game {

class ProductWidgetSaleDiscount final : public SaleDiscount {
 public:
  ProductWidgetSaleDiscount(std::shared_ptr<storage::SaleData> data, UIProduct* view,
                            std::shared_ptr<PremiumProduct> product, std::shared_ptr<IWidgetViewModel> widget);

  const std::shared_ptr<PremiumProduct>& Product() const { return _product; }
  const std::shared_ptr<IWidgetViewModel>& Widget() const { return _widget; }
  void UpdateUI() override;

 private:
  platform::Ref<UIBundleProduct> _viewMarket;
  std::shared_ptr<PremiumProduct> _product;
  std::shared_ptr<IWidgetViewModel> _widget;
};

}  // namespace game
