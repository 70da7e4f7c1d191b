#pragma once
// FakeMediationSdk: a mediation SDK the test drives by hand: nothing random, no timers. Every call is
// recorded with its frame; what the test fires is queued and delivered, in order, on the next Pump(), so
// no notification arrives inside a game call.
//
//   FakeMediationSdk sdk;
//   AdSystem ads(settings, banner, interstitial, rewarded, sdk);   // calls recorded
//   sdk.CompleteInit(); sdk.Pump();                               // OnSdkInitialized
//   sdk.CompleteLoad("rewarded"); sdk.Pump();                     // ready
//   ... game shows ...
//   sdk.FireDisplayed("rewarded"); sdk.FireReward("rewarded"); sdk.FireHidden("rewarded"); sdk.Pump();
//
// A unit's format comes from the first call that names it (LoadInterstitial, LoadRewardedAd,
// CreateBanner); firing for a unit never named throws. A load answered ok makes the unit ready until
// its Show.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/sdk/ad_script.h"
#include "platform/sdk/i_mediation_sdk.h"
#include "platform/sdk/sdk_call_log.h"

namespace testing_support {

class FakeMediationSdk final : public platform::sdk::IMediationSdk {
 public:
  using AdError = platform::sdk::AdError;
  using AdFormat = platform::sdk::AdFormat;

  void SetSdkKey(const std::string&) override { _calls.Record("SetSdkKey", "<hidden>"); }
  void InitializeSdk() override { _calls.Record("InitializeSdk"); }
  bool IsInitialized() const override { return _initialized; }
  void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled); }
  void SetIsAgeRestrictedUser(bool restricted) override { Record("SetIsAgeRestrictedUser", restricted); }
  void SetCreativeDebuggerEnabled(bool enabled) override { Record("SetCreativeDebuggerEnabled", enabled); }
  void SetHasUserConsent(bool hasConsent) override { Record("SetHasUserConsent", hasConsent); }

  void CreateBanner(const std::string& unit, platform::sdk::BannerPosition) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void ShowBanner(const std::string& unit) override { _calls.Record("ShowBanner", unit); }
  void HideBanner(const std::string& unit) override { _calls.Record("HideBanner", unit); }
  void DestroyBanner(const std::string& unit) override { _calls.Record("DestroyBanner", unit); }

  void LoadInterstitial(const std::string& unit) override { Load(AdFormat::Interstitial, "LoadInterstitial", unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return _ready.count(unit) > 0; }
  void ShowInterstitial(const std::string& unit) override { Show("ShowInterstitial", unit); }
  void LoadRewardedAd(const std::string& unit) override { Load(AdFormat::Rewarded, "LoadRewardedAd", unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return _ready.count(unit) > 0; }
  void ShowRewardedAd(const std::string& unit) override { Show("ShowRewardedAd", unit); }

  void CompleteInit();
  // Ok without an error; the unit is ready from the delivery on.
  void CompleteLoad(const std::string& unit, std::optional<AdError> error = std::nullopt);
  void FireDisplayed(const std::string& unit);
  void FireDisplayFailed(const std::string& unit, AdError error = {-23, "Ad not ready"});
  void FireClicked(const std::string& unit);
  void FireReward(const std::string& unit);
  void FireHidden(const std::string& unit);
  void FireRevenue(const std::string& unit, double revenue);
  void FireBannerExpanded(const std::string& unit);
  void FireBannerCollapsed(const std::string& unit);
  // Delivers everything fired so far (and what the handlers fire meanwhile), in order.
  void Pump();
  size_t PendingCount() const { return _queue.size(); }

  const platform::sdk::SdkCallLog& CallLog() const { return _calls; }
  platform::sdk::SdkCallLog& CallLog() { return _calls; }

 private:
  void Record(const char* name, bool value) { _calls.Record(name, value ? "True" : "False"); }
  void Load(AdFormat format, const char* name, const std::string& unit);
  void Show(const char* name, const std::string& unit);
  AdFormat FormatOf(const std::string& unit) const;
  platform::sdk::FullScreenAdEvents& FullScreen(const std::string& unit);
  platform::sdk::AdInfo InfoFor(const std::string& unit, double revenue = -1.0) const;

  platform::sdk::SdkCallLog _calls;
  std::map<std::string, AdFormat> _formats;
  std::set<std::string> _ready;
  std::deque<std::function<void()>> _queue;
  bool _initialized = false;
};

}  // namespace testing_support
