#pragma once
// The passive views of the market tab: a product card (UIProduct) with its buy button and price, its
// kinds for bundles (title, discount block, preview row, display priority) and booster packs (one
// preview item), the preview item itself and a group's title.
//
//   auto c = product.OnBuyButtonClicked.Subscribe([](UIProduct& p) { market->Buy(p.ProductId()); });
//   bundle.SetDiscount(50, true);             // "50%\nOFF", timer and mark on, regular price off
//   item.SetText("+3");
//
// Template fields: "Id" (the catalogue product's id the card is for), "Priority" (bundles: the group
// lists the lowest first) and child nodes BuyButton, BuyButton/Price, Title, Content, Item,
// Discount/*. A missing part is skipped by every setter. Main thread only.
#include <string>

#include "game/ui/kit/ui_view.h"
#include "game/ui/kit/view.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

class UIProductPreviewItem final : public platform::scene::Component {
 public:
  void Bind(platform::gui::Image* icon, platform::gui::Label* text) {
    _icon = icon;
    _text = text;
  }
  platform::gui::Image* Icon() const { return _icon.Get(); }
  platform::gui::Label* Text() const { return _text.Get(); }
  void SetText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
  }

 private:
  platform::Ref<platform::gui::Image> _icon;
  platform::Ref<platform::gui::Label> _text;
};

// The discount block of a bundle card: the sale timer, the percent mark and the struck-out price.
struct UIDiscount {
  platform::Ref<platform::scene::GameObject> Timer;
  platform::Ref<platform::gui::Label> TimerCount;
  platform::Ref<platform::scene::GameObject> DiscountMark;
  platform::Ref<platform::gui::Label> DiscountPercent;
  platform::Ref<platform::scene::GameObject> Discount;
  platform::Ref<platform::gui::Label> PriceDiscount;
  platform::Ref<platform::gui::Label> Price;
};

class UIProduct : public UIViewFade {
 public:
  platform::Event<UIProduct&> OnBuyButtonClicked;

  void BindProduct(std::string productId, platform::gui::Button* buyButton, platform::gui::Label* price);
  // The catalogue id this card sells.
  const std::string& ProductId() const { return _productId; }
  platform::gui::Label* Price() const { return _price.Get(); }
  platform::gui::Button* BuyButton() const { return _buyButton.Get(); }
  void OnBuyButtonClick() { OnBuyButtonClicked.Raise(*this); }

 private:
  std::string _productId;
  platform::Ref<platform::gui::Button> _buyButton;
  platform::Ref<platform::gui::Label> _price;
  platform::ScopedConnection _click;
};

class UIBundleProduct final : public UIProduct {
 public:
  void Bind(platform::gui::Label* title, UIDiscount discount, platform::scene::Transform* content, int32_t priority);
  platform::gui::Label* Title() const { return _title.Get(); }
  const UIDiscount& Discount() const { return _discount; }
  platform::scene::Transform* Content() const { return _content.Get(); }
  int32_t Priority() const { return _priority; }

 private:
  platform::Ref<platform::gui::Label> _title;
  UIDiscount _discount;
  platform::Ref<platform::scene::Transform> _content;
  int32_t _priority = 0;
};

class UIPackProduct final : public UIProduct {
 public:
  void Bind(UIProductPreviewItem* item) { _item = item; }
  UIProductPreviewItem* Item() const { return _item.Get(); }

 private:
  platform::Ref<UIProductPreviewItem> _item;
};

// A group's title over its product cards; Blank is the spacer above it, made with it.
class UIProductGroup final : public View {
 public:
  void Bind(platform::gui::Label* title) { _title = title; }
  platform::gui::Label* Title() const { return _title.Get(); }
  platform::scene::GameObject* Blank() const { return _blank.Get(); }
  void SetBlank(platform::scene::GameObject* blank) { _blank = blank; }

 private:
  platform::Ref<platform::gui::Label> _title;
  platform::Ref<platform::scene::GameObject> _blank;
};

}  // namespace game
