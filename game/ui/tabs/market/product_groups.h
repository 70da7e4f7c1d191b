#pragma once
// The market tab's product groups: a title with its spacer, a layout, and one card per product.
// ProductGroup makes and removes the cards (from the card template whose "Id" is the product's
// catalogue id) and raises OnBuyButtonClicked with the pressed card; BundlesProductGroup fills a
// bundle card's preview row and discount look and keeps the cards ordered by Priority (lowest
// first); PacksProductGroup shows a pack's item text.
//
//   auto* view = group.CreateProduct(bundle);       // null, with an error log, when no template fits
//   group.RemoveProduct("sleuth_bundle");            // true when a card went
//
// A group owns nothing in the scene: its title, spacer, layout and cards belong to the market tab's
// content, and the group reads them through weak handles. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/economy/market/premium_products.h"
#include "game/ui/tabs/market/market_constructor_service.h"
#include "game/ui/tabs/market/premium_market_settings.h"
#include "game/ui/tabs/market/ui_product_views.h"
#include "game/ui/views/view_elements_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

struct ProductViewModel {
  platform::Ref<UIProduct> View;
  std::shared_ptr<PremiumProduct> Product;
};

class ProductGroup {
 public:
  // ArgumentNullException "title", "layout", "settings", "viewElementsService", "createManager".
  ProductGroup(UIProductGroup* title, platform::scene::Transform* layout, std::shared_ptr<PremiumMarketSettings> settings,
               std::shared_ptr<ViewElementsService> viewElementsService, std::shared_ptr<CreateManager> createManager);
  virtual ~ProductGroup();
  ProductGroup(const ProductGroup&) = delete;
  ProductGroup& operator=(const ProductGroup&) = delete;

  platform::Event<UIProduct&> OnBuyButtonClicked;

  UIProductGroup* Title() const { return _title.Get(); }
  platform::scene::Transform* Layout() const { return _layout.Get(); }
  const std::vector<ProductViewModel>& Products() const { return _products; }

  UIProduct* CreateProduct(const std::shared_ptr<PremiumProduct>& product);
  bool RemoveProduct(const std::string& id);
  // Logs "[PremiumMarketSystem] Can not find product with id {id}" when no card has it.
  const ProductViewModel* FindProductById(const std::string& id) const;
  bool IsContainsProduct(const std::string& id) const;
  // The layout, then the title, to the front of the content.
  void SetAsFirstSibling();
  // Unsubscribes and destroys the spacer, the title and the layout with its cards.
  void Destroy();

 protected:
  virtual void ProductAdded(ProductViewModel& /*product*/) {}
  virtual void ProductRemoved(ProductViewModel& /*product*/) {}

 private:
  void Forget(size_t index);

  platform::Ref<UIProductGroup> _title;
  platform::Ref<platform::scene::Transform> _layout;
  std::shared_ptr<PremiumMarketSettings> _settings;
  std::shared_ptr<ViewElementsService> _viewElementsService;
  std::shared_ptr<CreateManager> _createManager;
  std::vector<ProductViewModel> _products;
  std::vector<platform::ScopedConnection> _clicks;  // one per entry of _products
};

class BundlesProductGroup final : public ProductGroup {
 public:
  BundlesProductGroup(UIProductGroup* title, platform::scene::Transform* layout,
                      std::shared_ptr<PremiumMarketSettings> settings,
                      std::shared_ptr<ViewElementsService> viewElementsService,
                      std::shared_ptr<CreateManager> createManager,
                      std::shared_ptr<MarketConstructorService> marketConstructorService);

 protected:
  void ProductAdded(ProductViewModel& product) override;

 private:
  std::shared_ptr<MarketConstructorService> _marketConstructorService;
};

class PacksProductGroup final : public ProductGroup {
 public:
  using ProductGroup::ProductGroup;

 protected:
  void ProductAdded(ProductViewModel& product) override;
};

}  // namespace game
