#pragma once
// IMediationSdk: the ad-mediation SDK as the game's ad system sees it: start-up, the consent and
// age flags, and three ad formats with their notifications (ad_types.h). The simulation
// (mediation_sdk.h) and the tests' FakeMediationSdk implement it.
//
//   sdk.OnSdkInitialized.Subscribe([] { ... });   // raised from the main-thread queue, never inside a call
//   sdk.SetSdkKey(key);                           // held, never logged
//   sdk.InitializeSdk();
//   sdk.LoadRewardedAd("rewarded-unit");          // later: Rewarded().OnAdLoaded or OnAdLoadFailed
//   if (sdk.IsRewardedAdReady("rewarded-unit")) sdk.ShowRewardedAd("rewarded-unit");
//
// Guarantees: a show ends in exactly one of "display failed" or "displayed ... hidden"; "clicked" and
// "reward received" come between those two; IsXReady is false from the moment ShowX is called; a load
// while loading, ready or showing is a no-op, so each attempt fails at most once.
#include <string>

#include "platform/base/event.h"
#include "platform/sdk/ad_types.h"

namespace platform::sdk {

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;  // later: OnSdkInitialized
  virtual bool IsInitialized() const = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;

  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;     // unknown unit: no-op
  virtual void DestroyBanner(const std::string& unit) = 0;  // unknown unit: no-op

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;

  BannerAdEvents& Banner() { return _banner; }
  FullScreenAdEvents& Interstitial() { return _interstitial; }
  RewardedAdEvents& Rewarded() { return _rewarded; }

  platform::Event<> OnSdkInitialized;

 private:
  BannerAdEvents _banner;
  FullScreenAdEvents _interstitial;
  RewardedAdEvents _rewarded;
};

}  // namespace platform::sdk
