/*
 * Declares the menu offers as thin leaves over OfferPayService: each hands its OfferKind to the
 * base constructor and overrides MenuReason and MenuCondition. Four of them share
 * SavedStateOfferService, which holds the data service and lends it to the leaves through Data().
 * NewbieSetOfferService stands apart because it asks PremiumMarketSystem about purchases instead.
 */
#pragma once
// The five bundle offers of the menu, each an OfferPayService with its menu condition and reason:
//
// | service                    | opens in the menu when                                 | reason                  |
// | NewbieSetOfferService      | neither newbie set nor its discount was ever bought   | "is_ready_to_show"      |
// | InfinityLivesOfferService  | exactly 1 life left                                    | "lives_equal_1"         |
// | MoreHintsOfferService      | 2 help-finds or fewer                                  | "hints_less_or_equal_2" |
// | SleuthPackOfferService     | the first session                                      | "is_ready_to_show"      |
// | DetectivePackOfferService  | the first session                                      | "is_ready_to_show"      |
//
// A missing saved record makes the condition false (a missing purchase record counts as never bought).
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/market/premium_market_system.h"
#include "game/economy/boosters/i_more_hints_offer_service.h"
#include "game/economy/offers/offer_pay_service.h"
#include "platform/di/deps.h"

namespace game {

// The two functions put the caller's number into the text, so passing the threshold the condition
// tests keeps the reason true to it.
struct OfferReasons {
  static constexpr const char* IS_READY_TO_SHOW = "is_ready_to_show";
  static constexpr const char* USER = "user";
  static std::string LivesEqual(int32_t lives) { return "lives_equal_" + std::to_string(lives); }
  static std::string HintsLessOrEqual(int32_t hints) { return "hints_less_or_equal_" + std::to_string(hints); }
};

// Uses the market system rather than the document because PurchaseCount already turns a missing
// record into 0.
class NewbieSetOfferService final : public OfferPayService {
 public:
  using Inject = platform::di::Deps<IOfferDialogs, IOfferLevelFacts, IAnalyticsService, PremiumMarketSystem>;
  NewbieSetOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<IOfferLevelFacts> levelFacts,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<PremiumMarketSystem> premiumMarketSystem);
  std::string MenuReason() const override { return OfferReasons::IS_READY_TO_SHOW; }

 protected:
  // Needs PremiumMarketSystem::Initialize to have run: until then no record is mapped, both counts
  // read 0 and the condition is true even for an owner.
  bool MenuCondition() const override;

 private:
  std::shared_ptr<PremiumMarketSystem> _premiumMarketSystem;
};

// The bundle offers whose condition reads the saved document.
class SavedStateOfferService : public OfferPayService {
 public:
  using Inject = platform::di::Deps<IOfferDialogs, IOfferLevelFacts, IAnalyticsService, GamePlayDataService>;

 protected:
  // Protected, so only a concrete offer can construct it, naming its own kind.
  SavedStateOfferService(OfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                         std::shared_ptr<IOfferLevelFacts> levelFacts,
                         std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<GamePlayDataService> gamePlayDataService);
  // Hands out a non-const service from a const method, which lets the const MenuCondition
  // overrides pass it to helpers that take a mutable reference. The dereference is unchecked and
  // relies on the constructor having refused null.
  GamePlayDataService& Data() const { return *_gamePlayDataService; }

 private:
  // Shared ownership keeps the service alive as long as the offer.
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

class InfinityLivesOfferService final : public SavedStateOfferService {
 public:
  // Takes its dependencies in the order of the inherited Inject list, so the class declares no
  // list of its own.
  InfinityLivesOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<IOfferLevelFacts> levelFacts,
                         std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
      : SavedStateOfferService(OfferKind::InfinityLives, std::move(offerDialogs), std::move(levelFacts),
                               std::move(analyticsService), std::move(gamePlayDataService)) {}
  // Defined in the .cpp file because the threshold it prints is a constant private to that file.
  std::string MenuReason() const override;

 protected:
  // Holds at one count only: 1 life passes, 0 and 2 do not.
  bool MenuCondition() const override;
};

// Also the free-booster dialog's way to the offer once the day's rewarded help finds are used up.
class MoreHintsOfferService final : public SavedStateOfferService, public IMoreHintsOfferService {
 public:
  MoreHintsOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<IOfferLevelFacts> levelFacts,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<GamePlayDataService> gamePlayDataService)
      : SavedStateOfferService(OfferKind::MoreHints, std::move(offerDialogs), std::move(levelFacts),
                               std::move(analyticsService), std::move(gamePlayDataService)) {}
  // Names the threshold, not the stock: with 0 help-finds left the reason still ends in 2.
  std::string MenuReason() const override;
  // Implements the interface by forwarding to the offer base. The qualified name is essential,
  // since a plain ShowOffer(reason) would call this override again without end. The menu condition
  // is not consulted here, so the caller decides when the offer is due.
  void ShowOffer(const std::string& reason) override { SavedStateOfferService::ShowOffer(reason); }

 protected:
  // Unlike the lives offer this is an upper bound, so an empty stock also passes.
  bool MenuCondition() const override;
};

// Differs from DetectivePackOfferService only in its OfferKind. Both conditions are true together
// in the first session, and neither class chooses between them.
class SleuthPackOfferService final : public SavedStateOfferService {
 public:
  SleuthPackOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<IOfferLevelFacts> levelFacts,
                         std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
      : SavedStateOfferService(OfferKind::SleuthPack, std::move(offerDialogs), std::move(levelFacts),
                               std::move(analyticsService), std::move(gamePlayDataService)) {}
  std::string MenuReason() const override;

 protected:
  // Reads the session counter, not the purchase records, so owning the pack does not change the
  // answer.
  bool MenuCondition() const override;
};

// Shares its condition helper with the sleuth pack, so a change to the first-session test affects
// both offers.
class DetectivePackOfferService final : public SavedStateOfferService {
 public:
  DetectivePackOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<IOfferLevelFacts> levelFacts,
                         std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
      : SavedStateOfferService(OfferKind::DetectivePack, std::move(offerDialogs), std::move(levelFacts),
                               std::move(analyticsService), std::move(gamePlayDataService)) {}
  std::string MenuReason() const override;

 protected:
  bool MenuCondition() const override;
};

}  // namespace game
