#pragma once
// PremiumMarketSystem: the market's front. It filters the catalogue against what the player owns,
// looks products up, counts purchases in the saved market record and has them granted.
//
//   market->BuyPremiumProduct("help_find_pack", onSuccess, onDone);   // counted, saved, granted, saved
//   market->BuyAllLives(onDone);                                      // "all_lives": lives refilled
//   market->FindProductById("newbie_set_bundle");                     // null once owned (one-time)
//
// Rules:
// - Initialize maps the saved purchase records by key (the records themselves, so counting changes
//   the document) and keeps, in order, every product except a one-time one whose record is missing
//   (an error is logged) or already counts a purchase. Offers, Bundles, BoosterPacks, BonusPacks are
//   those lists; a product bought later in the run stays in them (the views drop it).
// - A purchase is granted at once; there is no payment step. The bought id is DiscountData.Id of a
//   discounted bundle, else Data.Id. In order: IAPWhale + 1 and the id's counter + 1 (a missing
//   record counts nothing), save; the log line "[PremiumMarketSystem] Buy product {id}"; the grant
//   (AwardManager, reason "iap") and the caller's success action; one more save, so what the grant
//   changed in the document is kept even if the game dies next; OnProductPurchased(id); the callback.
// - BuyPremiumProduct with a catalogue id that is not listed (an owned one-time product is filtered
//   out) logs and returns: nothing counted, granted or called back.
// - FindProductById logs an error for an id without a purchase record, and nothing for an owned,
//   filtered-out product; GetIAPProductData logs an error for a missing key. Both answer null.
// Lifetime: owned by the container, made at its build. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/premium_market_data.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/market/award_manager.h"
#include "game/economy/market/premium_market_economics.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class PremiumMarketSystem final : public platform::di::IInitializable {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<PremiumMarketEconomics, AwardManager, GamePlayDataService, LivesService>;
  // ArgumentNullException naming the missing collaborator's type.
  PremiumMarketSystem(std::shared_ptr<PremiumMarketEconomics> economics, std::shared_ptr<AwardManager> awardManager,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService,
                      std::shared_ptr<LivesService> livesService);

  platform::Event<const std::string&> OnProductPurchased;

  void Initialize() override;

  const std::vector<std::shared_ptr<PremiumProduct>>& Offers() const { return _offers; }
  const std::vector<std::shared_ptr<PremiumProduct>>& Bundles() const { return _bundles; }
  const std::vector<std::shared_ptr<PremiumProduct>>& BoosterPacks() const { return _boosterPacks; }
  const std::vector<std::shared_ptr<PremiumProduct>>& BonusPacks() const { return _bonusPacks; }

  std::shared_ptr<PremiumProduct> FindProductById(const std::string& id) const;
  std::shared_ptr<storage::ProductData> GetIAPProductData(const std::string& id) const;
  // The purchase count of a product id; a missing record counts as never bought, without a log.
  int32_t PurchaseCount(const std::string& id) const;

  void BuyPremiumProduct(const std::string& id, Action success = {}, Action callback = {});
  void BuyPremiumProduct(const std::shared_ptr<PremiumProduct>& product, Action success = {}, Action callback = {});
  void BuyAllLives(Action callback = {});

 private:
  template <typename P>
  std::vector<std::shared_ptr<PremiumProduct>> Filter(const std::vector<std::shared_ptr<P>>& products) const;
  void BuyProduct(const std::string& id, const Action& grant, const Action& callback);
  void IncreaseIAPProduct(const std::string& id);

  std::shared_ptr<PremiumMarketEconomics> _economics;
  std::shared_ptr<AwardManager> _awardManager;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<LivesService> _livesService;
  std::vector<std::shared_ptr<PremiumProduct>> _offers, _bundles, _boosterPacks, _bonusPacks, _products;
  std::map<std::string, std::shared_ptr<storage::ProductData>> _productDatas;
};

}  // namespace game
