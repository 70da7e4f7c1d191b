/*
 * Assembles the market tab's groups from templates, all under one content transform.
 * CreateGroupParts makes a group's spacer, title and layout, and a product group built on the last
 * two then makes the cards. InitializeMarket has to run first, because it stores the content that
 * later sale calls instantiate into. Bundles and packs are built once there, while the sales group
 * is made and destroyed as sale cards come and go. Buy events from all three groups end in Buy,
 * which turns the pressed card back into its product.
 */
#include "game/ui/tabs/market/market_group_service.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/transform_extensions.h"

namespace game {

MarketGroupService::MarketGroupService(std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                       std::shared_ptr<MarketConstructorService> marketConstructorService,
                                       std::shared_ptr<PremiumMarketSettings> settings,
                                       std::shared_ptr<LocalizationSystem> localizationSystem,
                                       std::shared_ptr<ViewElementsService> viewElementsService,
                                       std::shared_ptr<CreateManager> createManager)
    : _premiumMarketSystem(ClassExtensions::ThrowIfNull(premiumMarketSystem)),
      _marketConstructorService(ClassExtensions::ThrowIfNull(marketConstructorService)),
      _settings(ClassExtensions::ThrowIfNull(settings)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _viewElementsService(ClassExtensions::ThrowIfNull(viewElementsService)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)) {}

// Spacer, title and layout are instantiated in the order they stand in the content. The title
// keeps a pointer to its spacer, and that is how the show and hide code here and
// ProductGroup::Destroy reach it later.
MarketGroupService::Parts MarketGroupService::CreateGroupParts(const char* titleId, bool blankActive,
                                                               const std::string& layoutKey) {
  auto* content = _content.Get();
  auto& blank = _createManager->InstantiateTemplate(*_createManager->LoadTemplate(_settings->Blank), content);
  blank.SetActive(blankActive);
  auto& title = _createManager->InstantiateTemplateForComponent<UIProductGroup>(_settings->GroupTitle, content);
  if (auto* label = title.Title()) label->SetText(_localizationSystem->Translate(titleId));
  title.SetBlank(&blank);
  auto& layout = _createManager->InstantiateTemplate(*_createManager->LoadTemplate(layoutKey), content);
  return {&title, &layout.transform()};
}

void MarketGroupService::InitializeMarket(platform::scene::Transform* content) {
  // A null content returns before the flag is set, so a later call with a real one still builds
  // the groups.
  if (_isInitialized || !content) return;
  _isInitialized = true;
  _content = content;
  // Has to precede the first CreateGroupParts, or it would take the new groups with it.
  TransformExtensions::DestroyChildren(*content, true);
  if (!_premiumMarketSystem->Bundles().empty()) {
    // AddSaleProduct refuses to work until _content is set, so _sales is still null here and the
    // spacer starts hidden; CreateSales shows it later.
    auto parts = CreateGroupParts(kBundlesTitle, _sales != nullptr, _settings->BundlesGroup);
    _bundles = std::make_unique<BundlesProductGroup>(parts.title, parts.layout, _settings, _viewElementsService,
                                                     _createManager, _marketConstructorService);
    for (const auto& bundle : _premiumMarketSystem->Bundles()) _bundles->CreateProduct(bundle);
    _bundlesClick = _bundles->OnBuyButtonClicked.Subscribe(
        [this](UIProduct& pressed) { Buy(_bundles.get(), pressed); });
  }
  if (!_premiumMarketSystem->BoosterPacks().empty()) {
    auto parts = CreateGroupParts(kBoostersTitle, true, _settings->BoostersGroup);
    _packs = std::make_unique<PacksProductGroup>(parts.title, parts.layout, _settings, _viewElementsService,
                                                 _createManager);
    for (const auto& pack : _premiumMarketSystem->BoosterPacks()) _packs->CreateProduct(pack);
    _packsClick = _packs->OnBuyButtonClicked.Subscribe([this](UIProduct& pressed) { Buy(_packs.get(), pressed); });
  }
}

void MarketGroupService::CreateSales() {
  if (_bundles) {
    if (auto* blank = _bundles->Title() ? _bundles->Title()->Blank() : nullptr) blank->SetActive(true);
  }
  auto parts = CreateGroupParts(kSalesTitle, false, _settings->SalesGroup);
  _sales = std::make_unique<BundlesProductGroup>(parts.title, parts.layout, _settings, _viewElementsService,
                                                 _createManager, _marketConstructorService);
  // The group moves its layout to the front and then its title, and the spacer follows below. Each
  // move pushes the earlier ones down, which gives spacer, title, layout and then the older
  // groups.
  _sales->SetAsFirstSibling();
  if (auto* blank = parts.title->Blank()) blank->transform().SetAsFirstSibling();
  _salesClick = _sales->OnBuyButtonClicked.Subscribe([this](UIProduct& pressed) { Buy(_sales.get(), pressed); });
}

// Needs a live _sales, which both callers ensure. The subscription goes before the group that owns
// the event, and Destroy removes the views before reset drops the object, whose destructor leaves
// views alone.
void MarketGroupService::DestroySales() {
  _salesClick.Disconnect();
  _sales->Destroy();
  _sales.reset();
  if (_bundles) {
    if (auto* blank = _bundles->Title() ? _bundles->Title()->Blank() : nullptr) blank->SetActive(false);
  }
}

// The result points into the group's own product list, so read it before the next add or remove.
// Null means no content, no bundle or no matching card template.
const ProductViewModel* MarketGroupService::AddSaleProduct(const std::shared_ptr<PremiumProduct>& bundle) {
  if (!_content || !bundle) return nullptr;
  if (!_sales) CreateSales();
  if (!_sales->CreateProduct(bundle)) {
    // A group made just for this bundle must not stay behind empty; one that already holds other
    // cards is kept.
    if (_sales->Products().empty()) DestroySales();
    return nullptr;
  }
  return &_sales->Products().back();
}

bool MarketGroupService::RemoveSaleProduct(const std::string& id) {
  if (!_sales || !_sales->RemoveProduct(id)) return false;
  if (_sales->Products().empty()) DestroySales();
  return true;
}

// Unlike the sales group, the bundles group keeps its title and layout after its last card goes.
bool MarketGroupService::RemoveBundleProduct(const std::string& id) { return _bundles && _bundles->RemoveProduct(id); }

// The search stays within the group that raised the event, since a bundle can have a card both
// here and in another group.
void MarketGroupService::Buy(ProductGroup* group, UIProduct& pressed) {
  if (!group) return;
  const ProductViewModel* found = group->FindProductById(pressed.ProductId());
  if (!found) return;
  // A copy: the purchase may remove the card (and its entry) on the way.
  auto product = found->Product;
  _premiumMarketSystem->BuyPremiumProduct(product);
}

}  // namespace game
