/*
 * Makes and removes the product cards of one market group. CreateProduct finds the card template
 * for a product, registers the view and calls the ProductAdded hook, where bundle and pack groups
 * fill in what their kind shows. Forget reverses this and serves both RemoveProduct and Destroy.
 * _products and _clicks run in parallel, index for index, so they must grow and shrink together.
 * The owner has to call Destroy to take the views away, as the destructor does not.
 */
#include "game/ui/tabs/market/product_groups.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/ui/kit/view_elements.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {

constexpr const char* kTag = "[PremiumMarketSystem] ";

// Hands the pointer back so that the check can sit inside a member initialiser.
template <typename T>
T* Required(T* value, const char* name) {
  if (!value) throw platform::ArgumentNullException(name);
  return value;
}

// A node the template does not have is skipped.
template <typename T>
void SetActive(const platform::Ref<T>& node, bool active) {
  if (auto* object = node.Get()) object->SetActive(active);
}

}  // namespace

// For the shared pointers, Required looks at the raw pointer before the move. It throws on null,
// so the nullptr branch of each conditional is never reached.
ProductGroup::ProductGroup(UIProductGroup* title, platform::scene::Transform* layout,
                           std::shared_ptr<PremiumMarketSettings> settings,
                           std::shared_ptr<ViewElementsService> viewElementsService,
                           std::shared_ptr<CreateManager> createManager)
    : _title(Required(title, "title")),
      _layout(Required(layout, "layout")),
      _settings(Required(settings.get(), "settings") ? std::move(settings) : nullptr),
      _viewElementsService(Required(viewElementsService.get(), "viewElementsService") ? std::move(viewElementsService)
                                                                                      : nullptr),
      _createManager(Required(createManager.get(), "createManager") ? std::move(createManager) : nullptr) {}

ProductGroup::~ProductGroup() = default;

UIProduct* ProductGroup::CreateProduct(const std::shared_ptr<PremiumProduct>& product) {
  auto* layout = _layout.Get();
  if (!product || !layout) return nullptr;
  // A template's product id is read from an instance, so keys are instantiated in turn until one
  // matches. If the wanted card is third in Products, two instances are made and destroyed before
  // it. The first match wins.
  for (const auto& key : _settings->Products) {
    auto source = _createManager->LoadTemplate(key);
    auto& root = _createManager->InstantiateTemplate(*source, layout);
    auto* view = root.GetComponent<UIProduct>();
    if (view && view->ProductId() == product->Id) {
      ListOwnElements(*view);
      _viewElementsService->AddObserver(view->ViewElements());
      _clicks.push_back(view->OnBuyButtonClicked.Subscribe(
          [this](UIProduct& pressed) { OnBuyButtonClicked.Raise(pressed); }));
      // The entry is listed before the hook runs, because the bundles' hook sorts the cards in
      // Products() and has to see the new one.
      _products.push_back({view, product});
      ProductAdded(_products.back());
      return view;
    }
    platform::scene::Destroy(root);
  }
  platform::Log::Error(std::string(kTag) + "No product view template has the id " + product->Id);
  return nullptr;
}

void ProductGroup::Forget(size_t index) {
  // A copy, since the erase below destroys the entry while the hook and the view's destruction
  // still need it.
  ProductViewModel model = _products[index];
  if (auto* view = model.View.Get()) _viewElementsService->RemoveObserver(view->ViewElements());
  _products.erase(_products.begin() + static_cast<std::ptrdiff_t>(index));
  _clicks.erase(_clicks.begin() + static_cast<std::ptrdiff_t>(index));
  ProductRemoved(model);
  // Looked up again rather than reused, as the hook has run in between.
  if (auto* view = model.View.Get()) platform::scene::Destroy(view->gameObject());
}

// Removes the first card with this id; a second card for the same product would stay.
bool ProductGroup::RemoveProduct(const std::string& id) {
  for (size_t i = 0; i < _products.size(); ++i) {
    if (_products[i].Product->Id == id) {
      Forget(i);
      return true;
    }
  }
  return false;
}

// A miss is logged as an error, so use IsContainsProduct for a plain test of presence.
const ProductViewModel* ProductGroup::FindProductById(const std::string& id) const {
  for (const auto& product : _products) {
    if (product.Product->Id == id) return &product;
  }
  platform::Log::Error(std::string(kTag) + "Can not find product with id " + id);
  return nullptr;
}

bool ProductGroup::IsContainsProduct(const std::string& id) const {
  return std::any_of(_products.begin(), _products.end(), [&](const ProductViewModel& p) { return p.Product->Id == id; });
}

// The title moves last and so ends above the layout. The spacer is not moved here; the caller does
// that.
void ProductGroup::SetAsFirstSibling() {
  if (auto* layout = _layout.Get()) layout->SetAsFirstSibling();
  if (auto* title = _title.Get()) title->transform().SetAsFirstSibling();
}

// Cards go through Forget one by one, so each is unregistered and unsubscribed before its layout
// goes. The spacer is reached through the title and therefore destroyed ahead of it.
void ProductGroup::Destroy() {
  while (!_products.empty()) Forget(_products.size() - 1);
  if (auto* title = _title.Get()) {
    if (auto* blank = title->Blank()) platform::scene::Destroy(*blank);
    platform::scene::Destroy(title->gameObject());
  }
  if (auto* layout = _layout.Get()) platform::scene::Destroy(layout->gameObject());
}

BundlesProductGroup::BundlesProductGroup(UIProductGroup* title, platform::scene::Transform* layout,
                                         std::shared_ptr<PremiumMarketSettings> settings,
                                         std::shared_ptr<ViewElementsService> viewElementsService,
                                         std::shared_ptr<CreateManager> createManager,
                                         std::shared_ptr<MarketConstructorService> marketConstructorService)
    : ProductGroup(title, layout, std::move(settings), std::move(viewElementsService), std::move(createManager)),
      _marketConstructorService(ClassExtensions::ThrowIfNull(marketConstructorService)) {}

void BundlesProductGroup::ProductAdded(ProductViewModel& product) {
  auto* view = dynamic_cast<UIBundleProduct*>(product.View.Get());
  auto* bundle = dynamic_cast<BundleProduct*>(product.Product.get());
  // A view or product of another kind keeps the card just as its template made it, and the group
  // is not re-sorted.
  if (!view || !bundle) return;
  // Custom bundles, and cards without a content node, get no generated preview items.
  if (!bundle->IsCustom && view->Content()) {
    _marketConstructorService->GetPreviewItemsFromBundle(*bundle, view->Content(), false);
  }
  const UIDiscount& discount = view->Discount();
  const bool isDiscount = bundle->IsDiscount;
  // The plain price and the discount elements are alternatives, so one flag switches them in
  // opposite directions.
  if (auto* price = view->Price()) price->SetEnabled(!isDiscount);
  SetActive(discount.Timer, isDiscount);
  SetActive(discount.DiscountMark, isDiscount);
  SetActive(discount.Discount, isDiscount);
  if (auto* percent = discount.DiscountPercent.Get()) {
    // A value of 30 shows as "30%" with "OFF" on the line below.
    percent->SetText(platform::Format("{0}%\nOFF", bundle->DiscountPercents));
  }
  // Highest priority first to the front, so the lowest ends first.
  std::vector<UIBundleProduct*> views;
  for (const auto& p : Products()) {
    if (auto* v = dynamic_cast<UIBundleProduct*>(p.View.Get())) views.push_back(v);
  }
  // Priorities 3, 1, 2 sort to 3, 2, 1; moving each to the front in turn leaves 1, 2, 3 on screen.
  // Among equal priorities the card added later ends up ahead.
  std::stable_sort(views.begin(), views.end(),
                   [](const UIBundleProduct* a, const UIBundleProduct* b) { return a->Priority() > b->Priority(); });
  for (auto* v : views) v->transform().SetAsFirstSibling();
}

// Nothing is re-sorted here, so pack cards keep the order in which CreateProduct made them.
void PacksProductGroup::ProductAdded(ProductViewModel& product) {
  auto* view = dynamic_cast<UIPackProduct*>(product.View.Get());
  auto* pack = dynamic_cast<PackProduct*>(product.Product.get());
  if (!view || !pack) return;
  if (auto* item = view->Item()) item->SetText(pack->GetText());
  if (auto* price = view->Price()) price->SetText("");
}

}  // namespace game
