#pragma once
// INoAdsOfferCondition: whether the player has seen enough interstitials for the no-ads offer (more
// than one in this process and more than one session in all); the interstitial pacing answers it.
namespace game {

class INoAdsOfferCondition {
 public:
  virtual ~INoAdsOfferCondition() = default;
  virtual bool IsReadyToShowNoAds() const = 0;
};

}  // namespace game
