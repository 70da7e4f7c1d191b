/*
 * Builds the preview views for a product's boosters and bonuses from templates whose keys come
 * from PremiumMarketSettings. The runtime type of Data chooses the kind of item, and isOffer
 * chooses between its offer and its plain template. GetPreviewItemsFromBundle runs the two Create
 * methods over a whole bundle.
 */
#include "game/ui/tabs/market/market_constructor_service.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"

namespace game {

// A null argument ends the construction here, so the methods use both members without testing
// them.
MarketConstructorService::MarketConstructorService(std::shared_ptr<PremiumMarketSettings> settings,
                                                   std::shared_ptr<CreateManager> createManager)
    : _settings(ClassExtensions::ThrowIfNull(settings)), _createManager(ClassExtensions::ThrowIfNull(createManager)) {}

UIProductPreviewItem& MarketConstructorService::CreateBoosterItem(const BoosterProduct& booster,
                                                                  platform::scene::Transform* parent, bool isOffer) {
  const std::string* key = nullptr;
  // typeid matches the exact type, so a class derived from HelpFindData would not be taken as one.
  // The null test comes first because typeid needs an object to look at.
  if (booster.Data && typeid(*booster.Data) == typeid(HelpFindData)) {
    key = isOffer ? &_settings->HelpFindOfferItem : &_settings->HelpFindItem;
  } else if (booster.Data && typeid(*booster.Data) == typeid(AddTimeData)) {
    key = isOffer ? &_settings->AddTimeOfferItem : &_settings->AddTimeItem;
  } else {
    // Reached for null Data and also for a booster type without a branch above.
    throw platform::ArgumentNullException("booster.Data");
  }
  auto& item = _createManager->InstantiateTemplateForComponent<UIProductPreviewItem>(*key, parent);
  item.SetText(booster.GetText());
  return item;
}

UIProductPreviewItem& MarketConstructorService::CreateBonusItem(const BonusProduct& bonus,
                                                                platform::scene::Transform* parent, bool isOffer) {
  if (!bonus.Data || typeid(*bonus.Data) != typeid(InfinityLivesData)) {
    throw platform::ArgumentNullException("bonus.Data");
  }
  const std::string& key = isOffer ? _settings->InfinityLivesOfferItem : _settings->InfinityLivesItem;
  auto& item = _createManager->InstantiateTemplateForComponent<UIProductPreviewItem>(key, parent);
  item.SetText(GetBonusText(bonus));
  return item;
}

std::vector<UIProductPreviewItem*> MarketConstructorService::GetPreviewItemsFromBundle(
    const BundleProduct& bundle, platform::scene::Transform* parent, bool isOffer) {
  std::vector<UIProductPreviewItem*> items;
  // Boosters come before bonuses, each in bundle order.
  for (const auto& booster : bundle.Boosters) items.push_back(&CreateBoosterItem(booster, parent, isOffer));
  for (const auto& bonus : bundle.Bonuses) items.push_back(&CreateBonusItem(bonus, parent, isOffer));
  return items;
}

}  // namespace game
