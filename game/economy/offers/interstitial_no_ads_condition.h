/*
 * Adapts InterstitialService to INoAdsOfferCondition, so code that needs the answer can depend on
 * the small interface alone. It stores no result: each call asks the service again, and the
 * constructor's null check lets the call go through unguarded.
 */
#pragma once
// InterstitialNoAdsCondition: the no-ads offer's condition as the interstitial pacing counts it.
#include <memory>

#include "game/core/class_extensions.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/economy/offers/i_no_ads_offer_condition.h"
#include "platform/di/deps.h"

namespace game {

class InterstitialNoAdsCondition final : public INoAdsOfferCondition {
 public:
  using Inject = platform::di::Deps<InterstitialService>;
  explicit InterstitialNoAdsCondition(std::shared_ptr<InterstitialService> interstitialService)
      : _interstitialService(ClassExtensions::ThrowIfNull(std::move(interstitialService))) {}

  bool IsReadyToShowNoAds() const override { return _interstitialService->IsReadyToShowNoAds(); }

 private:
  std::shared_ptr<InterstitialService> _interstitialService;
};

}  // namespace game
