#pragma once
// AdSystem: the game's one front to the ad-mediation SDK, over its banner, interstitial and rewarded
// placements. At construction (container build, before the consent gate) it tells the SDK that the user
// has not consented yet, hands over the SDK key (never logged) and starts the SDK; when the SDK reports
// that it is ready it sets verbose logging on, marks the user as not age-restricted, turns the creative
// debugger off and loads one interstitial and one rewarded ad.
//
//   adSystem->SetHasUserConsent(true);                    // the consent gate, when it opens
//   adSystem->Rewarded()->Show("add_time", callback);
//   auto c = adSystem->OnBlockingAdShowingChanged.Subscribe([](bool showing) { ... });
//
// Revenue paid for any format is logged as "[AdSystem] Ad {unit} revenue paid {revenue}." unless
// unknown (below 0). IsShowing: a full-screen ad is on screen (the banner never counts);
// OnBlockingAdShowingChanged follows each change of either full-screen placement. Dispose drops the
// subscriptions.
#include <memory>
#include <vector>

#include "game/economy/ads/ad_placements.h"
#include "game/economy/ads/ad_settings.h"
#include "game/economy/ads/i_ad_show_state.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

class AdSystem final : public platform::di::IDisposable, public IAdShowState, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<AdSettings, AdBanner, AdInterstitial, AdRewarded, platform::sdk::IMediationSdk>;
  AdSystem(std::shared_ptr<AdSettings> settings, std::shared_ptr<AdBanner> banner,
           std::shared_ptr<AdInterstitial> interstitial, std::shared_ptr<AdRewarded> rewarded,
           std::shared_ptr<platform::sdk::IMediationSdk> sdk);

  const std::shared_ptr<AdBanner>& Banner() const { return _banner; }
  const std::shared_ptr<AdInterstitial>& Interstitial() const { return _interstitial; }
  const std::shared_ptr<AdRewarded>& Rewarded() const { return _rewarded; }

  void SetHasUserConsent(bool hasConsent);
  bool IsSdkInitialized() const { return _sdk->IsInitialized(); }
  bool IsShowing() const override { return _rewarded->IsShowing() || _interstitial->IsShowing(); }
  void Dispose() override;

  platform::Event<bool> OnBlockingAdShowingChanged;

 private:
  void OnSdkInitialized();
  void OnAdRevenuePaid(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnShowingChanged();

  std::shared_ptr<AdSettings> _settings;
  std::shared_ptr<AdBanner> _banner;
  std::shared_ptr<AdInterstitial> _interstitial;
  std::shared_ptr<AdRewarded> _rewarded;
  std::shared_ptr<platform::sdk::IMediationSdk> _sdk;
  std::vector<platform::ScopedConnection> _connections;
};

}  // namespace game
