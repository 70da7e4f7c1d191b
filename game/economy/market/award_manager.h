#pragma once
// AwardManager: pays out what a bought product grants.
//
//   awardManager->Award(LivesReasons::IAP, *product);
//
// - A bundle (exactly BundleProduct): a custom one grants only its custom items, each of which must be
//   no-ads (AdsManager::AwardNoAds); its boosters and bonuses are not granted. Otherwise every booster
//   item, then every bonus item, in list order.
// - A booster pack grants its booster, a bonus pack its bonus.
// - Anything else, a custom item of another kind, or no product: ArgumentNullException; nothing of
//   a custom bundle is granted before its items are checked.
// Main thread only.
#include <memory>
#include <string>

#include "game/economy/ads/ads_manager.h"
#include "game/economy/bonus/bonus_manager.h"
#include "game/economy/market/i_booster_award.h"
#include "game/economy/market/premium_products.h"
#include "platform/di/deps.h"

namespace game {

class AwardManager {
 public:
  using Inject = platform::di::Deps<AdsManager, IBoosterAward, BonusManager>;
  // ArgumentNullException naming the missing collaborator's type.
  AwardManager(std::shared_ptr<AdsManager> adsManager, std::shared_ptr<IBoosterAward> boosterAward,
               std::shared_ptr<BonusManager> bonusManager);

  void Award(const std::string& reason, const PremiumProduct* product);

 private:
  void AwardBundle(const std::string& reason, const BundleProduct& bundle);

  std::shared_ptr<AdsManager> _adsManager;
  std::shared_ptr<IBoosterAward> _boosterAward;
  std::shared_ptr<BonusManager> _bonusManager;
};

}  // namespace game
