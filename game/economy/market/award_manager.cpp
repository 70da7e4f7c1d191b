/*
 * Pays out a product by its exact runtime class: a booster or bonus pack passes its single item to
 * the matching collaborator, and a bundle is unpacked item by item through the same collaborators
 * or, when custom, through the ads manager.
 */
#include "game/economy/market/award_manager.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"

namespace game {

AwardManager::AwardManager(std::shared_ptr<AdsManager> adsManager, std::shared_ptr<IBoosterAward> boosterAward,
                           std::shared_ptr<BonusManager> bonusManager)
    : _adsManager(ClassExtensions::ThrowIfNull(adsManager)),
      _boosterAward(ClassExtensions::ThrowIfNull(boosterAward)),
      _bonusManager(ClassExtensions::ThrowIfNull(bonusManager)) {}

void AwardManager::Award(const std::string& reason, const PremiumProduct* product) {
  if (!product) throw platform::ArgumentNullException("product");
  // typeid matches the exact class, so a type derived from BundleProduct would reach the final
  // throw; the match is also what makes each static_cast below valid.
  if (typeid(*product) == typeid(BundleProduct)) {
    AwardBundle(reason, static_cast<const BundleProduct&>(*product));
  } else if (typeid(*product) == typeid(BoosterPackProduct)) {
    _boosterAward->Award(reason, static_cast<const BoosterPackProduct&>(*product).Booster);
  } else if (typeid(*product) == typeid(BonusPackProduct)) {
    _bonusManager->Award(reason, static_cast<const BonusPackProduct&>(*product).Bonus);
  } else {
    throw platform::ArgumentNullException("product");
  }
}

void AwardManager::AwardBundle(const std::string& reason, const BundleProduct& bundle) {
  if (bundle.IsCustom) {
    // The whole list is checked before the first grant: with a wrong or null payload in third
    // place, the first two items grant nothing either.
    for (const auto& item : bundle.CustomProducts) {
      if (!item.Data || typeid(*item.Data) != typeid(NoAdsData)) throw platform::ArgumentNullException("product");
    }
    // One call per item, so an empty list grants nothing; reason is not passed on here.
    for (size_t i = 0; i < bundle.CustomProducts.size(); ++i) _adsManager->AwardNoAds();
    return;
  }
  for (const auto& booster : bundle.Boosters) _boosterAward->Award(reason, booster);
  for (const auto& bonus : bundle.Bonuses) _bonusManager->Award(reason, bonus);
}

}  // namespace game
