/*
 * Decides when each bundle offer may open in the menu and which reason goes with it. The
 * conditions keep no state: each call reads the purchase counts, the saved document or the session
 * counter again, so a change shows at the next call.
 */
#include "game/economy/offers/bundle_offer_services.h"

#include "game/core/class_extensions.h"
#include "game/economy/market/products.h"

namespace game {

namespace {

// Each threshold feeds both the condition and the reason text, so the two stay in step when the
// number changes.
constexpr int32_t kLivesForOffer = 1;
constexpr int32_t kHintsForOffer = 2;

// Only a count of exactly 1 passes; 0 and 2 do not.
bool IsFirstSession(GamePlayDataService& data) { return data.GameFastData()->SessionsCount() == 1; }

}  // namespace

NewbieSetOfferService::NewbieSetOfferService(std::shared_ptr<IOfferDialogs> offerDialogs,
                                             std::shared_ptr<IOfferLevelFacts> levelFacts,
                                             std::shared_ptr<IAnalyticsService> analyticsService,
                                             std::shared_ptr<PremiumMarketSystem> premiumMarketSystem)
    : OfferPayService(OfferKind::NewbieSet, std::move(offerDialogs), std::move(levelFacts), std::move(analyticsService)),
      _premiumMarketSystem(ClassExtensions::ThrowIfNull(premiumMarketSystem)) {}

bool NewbieSetOfferService::MenuCondition() const {
  // The discounted set is counted under its own id, so both counters must be 0; a purchase of
  // either one ends the offer.
  return _premiumMarketSystem->PurchaseCount(Products::NEWBIE_SET_BUNDLE) <= 0 &&
         _premiumMarketSystem->PurchaseCount(Products::NEWBIE_SET_BUNDLE_DISCOUNT_50) <= 0;
}

SavedStateOfferService::SavedStateOfferService(OfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                                               std::shared_ptr<IOfferLevelFacts> levelFacts,
                                               std::shared_ptr<IAnalyticsService> analyticsService,
                                               std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : OfferPayService(kind, std::move(offerDialogs), std::move(levelFacts), std::move(analyticsService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

std::string InfinityLivesOfferService::MenuReason() const { return OfferReasons::LivesEqual(kLivesForOffer); }

bool InfinityLivesOfferService::MenuCondition() const {
  const auto lives = Data().GamePlayData()->StorageData().Lives().GetData();
  // Equality, not a lower bound: with 0 lives left the condition is false.
  return lives && lives->LivesCount() == kLivesForOffer;
}

std::string MoreHintsOfferService::MenuReason() const { return OfferReasons::HintsLessOrEqual(kHintsForOffer); }

bool MoreHintsOfferService::MenuCondition() const {
  const auto hints = Data().GamePlayData()->StorageData().HelpFindBooster().GetData();
  // Counts 0, 1 and 2 pass, 3 does not.
  return hints && hints->ItemsCount() <= kHintsForOffer;
}

std::string SleuthPackOfferService::MenuReason() const { return OfferReasons::IS_READY_TO_SHOW; }

// Looks at the session alone, so this condition stays true for the whole first session, even after
// a purchase.
bool SleuthPackOfferService::MenuCondition() const { return IsFirstSession(Data()); }

std::string DetectivePackOfferService::MenuReason() const { return OfferReasons::IS_READY_TO_SHOW; }

bool DetectivePackOfferService::MenuCondition() const { return IsFirstSession(Data()); }

}  // namespace game
