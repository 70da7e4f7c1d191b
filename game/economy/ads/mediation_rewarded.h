#pragma once
// MediationRewarded: the rewarded placement over the mediation SDK.
//
//   rewarded->Show("add_time", [weak](bool rewarded) { ... });   // answered at most once per show
//
// A show with an ad ready sends "video_ads_available" "success" and "video_ads_started" "start", then
// waits for the SDK: "hidden" sends "video_ads_watch" ("canceled" without the reward, "clicked" or
// "watched" with it), loads the next ad and answers whether the reward was granted; "display failed"
// answers false and loads. With no ad ready it sends "not_available" for the requested placement, loads
// and answers false at once. A callback still pending from an earlier show is answered false before a
// new show replaces it. Failed loads retry with AdLoadRetry's back-off. Dispose drops the SDK
// subscriptions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/economy/ads/ad_load_retry.h"
#include "game/economy/ads/ad_placements.h"
#include "game/economy/ads/ad_settings.h"
#include "game/economy/ads/video_ads_sender.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

class MediationRewarded final : public AdRewarded, public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<AdSettings, platform::sdk::IMediationSdk, IAnalyticsService, IDelayedCallService,
                                    IEthernetService>;
  MediationRewarded(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                    std::shared_ptr<IAnalyticsService> analyticsService,
                    std::shared_ptr<IDelayedCallService> delayedCallService,
                    std::shared_ptr<IEthernetService> ethernetService);

  bool IsReady() const override;
  using AdRewarded::Show;
  void Show(const std::string& placement, Callback callback) override;
  void Load() override;
  void Dispose() override;

  const AdLoadRetry& Retry() const { return _retry; }

 private:
  void OnLoaded(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnLoadFailed(const std::string& unit, const platform::sdk::AdError& error);
  void OnDisplayed(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnDisplayFailed(const std::string& unit, const platform::sdk::AdError& error);
  void OnHidden(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnClicked(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnRewardReceived(const std::string& unit, const platform::sdk::AdReward& reward,
                        const platform::sdk::AdInfo& info);
  void Answer(bool rewarded);

  AdUnit _adUnit;
  std::shared_ptr<platform::sdk::IMediationSdk> _sdk;
  VideoAdsSender _videoAds;
  AdLoadRetry _retry;
  Callback _callback;
  std::string _placement;
  bool _isClicked = false;
  bool _isRewarded = false;
  std::vector<platform::ScopedConnection> _connections;
};

}  // namespace game
