/*
 * Connects a product card to its buy button and stores the parts of a bundle card.
 */
#include "game/ui/tabs/market/ui_product_views.h"

#include "platform/base/bind_weak.h"

namespace game {

void UIProduct::BindProduct(std::string productId, platform::gui::Button* buyButton, platform::gui::Label* price) {
  _productId = std::move(productId);
  _buyButton = buyButton;
  _price = price;
  // Rebinding drops the old click first: with a null buyButton nothing replaces it, and the former
  // button would still raise OnBuyButtonClicked.
  _click.Disconnect();
  if (buyButton) _click = buyButton->OnClick.Subscribe(platform::BindWeak(this, &UIProduct::OnBuyButtonClick));
}

void UIBundleProduct::Bind(platform::gui::Label* title, UIDiscount discount, platform::scene::Transform* content,
                           int32_t priority) {
  _title = title;
  _discount = std::move(discount);
  _content = content;
  _priority = priority;
}

}  // namespace game
