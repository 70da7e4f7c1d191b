/*
 * Builds the sellable lists from the shared catalogue and the saved purchase records, then sends
 * each purchase down one path. Initialize has to run first: it fills _productDatas, which Filter
 * consults, and the look-ups search what Filter kept. Both BuyPremiumProduct overloads and
 * BuyAllLives end in BuyProduct, passing their grant as a callable, so counting, saving and
 * notifying happen in the same order whatever is bought.
 */
#include "game/economy/market/premium_market_system.h"

#include "game/core/class_extensions.h"
#include "game/economy/lives/lives_reasons.h"
#include "game/economy/market/products.h"
#include "platform/app/log.h"

namespace game {

namespace {

constexpr const char* kTag = "[PremiumMarketSystem] ";

std::string KeyNotFound(const std::string& id) { return "The given key '" + id + "' was not present in the dictionary."; }

}  // namespace

PremiumMarketSystem::PremiumMarketSystem(std::shared_ptr<PremiumMarketEconomics> economics,
                                         std::shared_ptr<AwardManager> awardManager,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                         std::shared_ptr<LivesService> livesService)
    : _economics(ClassExtensions::ThrowIfNull(economics)),
      _awardManager(ClassExtensions::ThrowIfNull(awardManager)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)) {}

void PremiumMarketSystem::Initialize() {
  // emplace never replaces an existing key, so without this clear a second Initialize would keep
  // the old records. For the same reason the first of two records with one key wins.
  _productDatas.clear();
  if (auto market = _gamePlayDataService->GamePlayData()->StorageData().PremiumMarket().GetData()) {
    for (const auto& record : market->ProductIAPs) {
      if (record) _productDatas.emplace(record->Key, record);
    }
  }
  // Filter reads _productDatas, so the map must be complete by now; with an empty map each
  // one-time product would be dropped.
  _offers = Filter(_economics->Offers);
  _bundles = Filter(_economics->Bundles);
  _boosterPacks = Filter(_economics->BoosterPacks);
  _bonusPacks = Filter(_economics->BonusPacks);
  _products.clear();
  // The joining order decides which product FindProductById returns when two lists share an id:
  // offers come first, bonus packs last.
  for (const auto* list : {&_offers, &_bundles, &_boosterPacks, &_bonusPacks}) {
    _products.insert(_products.end(), list->begin(), list->end());
  }
}

template <typename P>
std::vector<std::shared_ptr<PremiumProduct>> PremiumMarketSystem::Filter(
    const std::vector<std::shared_ptr<P>>& products) const {
  std::vector<std::shared_ptr<PremiumProduct>> kept;
  for (const auto& product : products) {
    if (!product) continue;
    // Only one-time products need a record; the others are kept with no record and however often
    // they were bought.
    if (product->IsOneTime()) {
      const auto found = _productDatas.find(product->Data.Id);
      if (found == _productDatas.end()) {
        platform::Log::Error(std::string(kTag) + "No purchase record for " + product->Data.Id + ": " +
                             KeyNotFound(product->Data.Id));
        continue;
      }
      // A count of 0 keeps the product, 1 or more drops it.
      if (found->second->IAPCount > 0) continue;
    }
    kept.push_back(product);
  }
  return kept;
}

std::shared_ptr<PremiumProduct> PremiumMarketSystem::FindProductById(const std::string& id) const {
  for (const auto& product : _products) {
    if (product->Id == id) return product;
  }
  if (!_productDatas.contains(id)) {
    platform::Log::Error(std::string(kTag) + "Can not find product with id:" + id + " exception:" + KeyNotFound(id));
  }
  return nullptr;
}

std::shared_ptr<storage::ProductData> PremiumMarketSystem::GetIAPProductData(const std::string& id) const {
  const auto found = _productDatas.find(id);
  if (found != _productDatas.end()) return found->second;
  platform::Log::Error(std::string(kTag) + KeyNotFound(id));
  return nullptr;
}

int32_t PremiumMarketSystem::PurchaseCount(const std::string& id) const {
  const auto found = _productDatas.find(id);
  return found == _productDatas.end() ? 0 : found->second->IAPCount;
}

void PremiumMarketSystem::BuyPremiumProduct(const std::string& id, Action success, Action callback) {
  auto product = FindProductById(id);
  if (!product) {
    platform::Log::Warning(std::string(kTag) + "Nothing to buy under the id " + id);
    return;
  }
  // The shared_ptr argument selects the other overload, so this does not call itself.
  BuyPremiumProduct(product, std::move(success), std::move(callback));
}

void PremiumMarketSystem::BuyPremiumProduct(const std::shared_ptr<PremiumProduct>& product, Action success,
                                            Action callback) {
  if (!product) {
    platform::Log::Warning(std::string(kTag) + "Nothing to buy");
    return;
  }
  // BoughtId is read once, before the grant, so the counter, the log line and the event carry the
  // same id even if the success action changes the discount.
  BuyProduct(product->BoughtId(),
             [this, product, success = std::move(success)] {
               _awardManager->Award(LivesReasons::IAP, product.get());
               if (success) success();
             },
             callback);
}

void PremiumMarketSystem::BuyAllLives(Action callback) {
  // No catalogue look-up happens here, so the refill works without a listed product; its own
  // counter rises only if a record exists under this id.
  BuyProduct(Products::ALL_LIVES, [this] { _livesService->RestoreLives(LivesReasons::IAP); }, callback);
}

void PremiumMarketSystem::BuyProduct(const std::string& id, const Action& grant, const Action& callback) {
  // Counting comes before the grant, so the success action and the listeners already read the
  // raised PurchaseCount.
  IncreaseIAPProduct(id);
  platform::Log::Info(std::string(kTag) + "Buy product " + id);
  grant();
  // The grant changed boosters or infinite-lives time in the document: keep them with the counter.
  _gamePlayDataService->Save();
  OnProductPurchased.Raise(id);
  // The check matters because calling an empty std::function throws.
  if (callback) callback();
}

void PremiumMarketSystem::IncreaseIAPProduct(const std::string& id) {
  if (auto market = _gamePlayDataService->GamePlayData()->StorageData().PremiumMarket().GetData()) {
    // This total rises on every purchase, whatever the id: two different products bought once each
    // add 2 here and 1 to each product's own record.
    market->IAPWhale += 1;
  }
  if (const auto found = _productDatas.find(id); found != _productDatas.end()) found->second->IAPCount += 1;
  _gamePlayDataService->Save();
}

}  // namespace game
