/*
 * Tells the template registry how to set up the market's product views. Each Read function works
 * in two stages: it reads the fields and declares the required children, then returns a lambda
 * that looks those children up in NodeLinks and binds them to a view. RegisterMarketComponentTypes
 * ties each reader to the type name that templates use.
 */
#include "game/ui/tabs/market/market_component_types.h"

#include "game/ui/kit/template_links.h"
#include "game/ui/tabs/market/ui_product_views.h"

namespace game {

namespace {

using namespace template_links;

Fields<UIBundleProduct> ReadBundleProduct(ComponentFields& f) {
  const auto id = f.Require<std::string>("Id");
  // Unlike Id, Priority may be left out of a template and then counts as 0.
  const auto priority = f.Read<int32_t>("Priority").value_or(0);
  auto buy = f.RequireChild("BuyButton");
  auto price = f.RequireChild("BuyButton/Price");
  auto title = f.RequireChild("Title");
  auto content = f.RequireChild("Content");
  auto timer = f.RequireChild("Discount/Timer");
  auto timerCount = f.RequireChild("Discount/Timer/Count");
  auto mark = f.RequireChild("Discount/Mark");
  auto percent = f.RequireChild("Discount/Mark/Percent");
  auto block = f.RequireChild("Discount/Block");
  auto priceDiscount = f.RequireChild("Discount/Block/PriceDiscount");
  auto oldPrice = f.RequireChild("Discount/Block/Price");
  // Captures by value, because the locals end with this function while the returned lambda is run
  // later.
  return [=](UIBundleProduct& view, const NodeLinks& links) {
    // Id, button and price go through BindProduct, as they do for UIPackProduct; the parts special
    // to a bundle follow in Bind.
    view.BindProduct(id, Find<platform::gui::Button>(links, buy), Find<platform::gui::Label>(links, price));
    UIDiscount discount;
    // Timer, Mark and Block are linked as whole nodes, while the texts inside them are linked as
    // Label components.
    discount.Timer = &links.Node(timer);
    discount.TimerCount = Find<platform::gui::Label>(links, timerCount);
    discount.DiscountMark = &links.Node(mark);
    discount.DiscountPercent = Find<platform::gui::Label>(links, percent);
    discount.Discount = &links.Node(block);
    discount.PriceDiscount = Find<platform::gui::Label>(links, priceDiscount);
    discount.Price = Find<platform::gui::Label>(links, oldPrice);
    view.Bind(Find<platform::gui::Label>(links, title), std::move(discount), &links.Node(content).transform(),
              priority);
  };
}

Fields<UIPackProduct> ReadPackProduct(ComponentFields& f) {
  const auto id = f.Require<std::string>("Id");
  auto buy = f.RequireChild("BuyButton");
  auto price = f.RequireChild("BuyButton/Price");
  auto item = f.RequireChild("Item");
  return [=](UIPackProduct& view, const NodeLinks& links) {
    view.BindProduct(id, Find<platform::gui::Button>(links, buy), Find<platform::gui::Label>(links, price));
    // Only links to the preview item; its icon and text are bound by that component's own reader,
    // ReadPreviewItem.
    view.Bind(Find<UIProductPreviewItem>(links, item));
  };
}

Fields<UIProductPreviewItem> ReadPreviewItem(ComponentFields& f) {
  auto icon = f.RequireChild("Icon");
  auto text = f.RequireChild("Text");
  return [=](UIProductPreviewItem& item, const NodeLinks& links) {
    item.Bind(Find<platform::gui::Image>(links, icon), Find<platform::gui::Label>(links, text));
  };
}

Fields<UIProductGroup> ReadProductGroup(ComponentFields& f) {
  auto title = f.RequireChild("Title");
  return [=](UIProductGroup& group, const NodeLinks& links) { group.Bind(Find<platform::gui::Label>(links, title)); };
}

}  // namespace

void RegisterMarketComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<UIBundleProduct>("UIBundleProduct", ReadBundleProduct);
  registry.Register<UIPackProduct>("UIPackProduct", ReadPackProduct);
  registry.Register<UIProductPreviewItem>("UIProductPreviewItem", ReadPreviewItem);
  registry.Register<UIProductGroup>("UIProductGroup", ReadProductGroup);
}

}  // namespace game
