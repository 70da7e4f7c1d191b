#pragma once
// MediationFullScreen: what the interstitial and the rewarded placements share over the mediation
// SDK; each format supplies its SDK calls, its log name and what its show answers.
//
// A show with an ad ready sends "video_ads_available" "success" and "video_ads_started" "start", then
// waits for the SDK: "hidden" sends "video_ads_watch" (the format's result), loads the next ad and
// answers the format's answer; "display failed" answers false and loads. With no ad ready it sends
// "not_available" for the requested placement, loads and answers false at once. A callback still
// pending from an earlier show is answered false before a new show replaces it. Failed loads retry
// with AdLoadRetry's back-off. Dispose drops the SDK subscriptions.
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
#include "platform/di/steps.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

// Base is AdInterstitial or AdRewarded.
template <typename Base>
class MediationFullScreen : public Base, public platform::di::IDisposable, public platform::Trackable {
 public:
  using typename Base::Callback;

  bool IsReady() const override;
  using Base::Show;
  void Show(const std::string& placement, Callback callback) override;
  void Load() override;
  void Dispose() override { _connections.clear(); }

  const AdLoadRetry& Retry() const { return _retry; }

 protected:
  // name: "Interstitial" or "Rewarded", as the log lines say it; adType: the video-ads "ad_type".
  using EventsOf = platform::sdk::FullScreenAdEvents& (*)(platform::sdk::IMediationSdk&);
  // sdk: not null (the formats guard it); eventsOf picks the format's notifications from it.
  MediationFullScreen(const char* name, AdUnit adUnit, std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                      EventsOf eventsOf, std::shared_ptr<IAnalyticsService> analyticsService,
                      std::shared_ptr<IDelayedCallService> delayedCallService,
                      std::shared_ptr<IEthernetService> ethernetService, const char* adType);

  virtual bool IsUnitReady(const std::string& unit) const = 0;
  virtual void ShowUnit(const std::string& unit) = 0;
  virtual void LoadUnit(const std::string& unit) = 0;
  virtual void LogLoadFailed(const platform::sdk::AdError& error) const = 0;
  virtual void LogDisplayFailed() const = 0;
  // A new show starts: the format forgets what the last one earned.
  virtual void OnShowStarts() {}
  // Once the ad is hidden: the "video_ads_watch" result and the show's answer.
  virtual const char* WatchResult(bool clicked) const = 0;
  virtual bool HiddenAnswer() const = 0;

  const std::string& Unit() const { return _adUnit.Identifier; }
  std::shared_ptr<platform::sdk::IMediationSdk>& Sdk() { return _sdk; }
  const std::shared_ptr<platform::sdk::IMediationSdk>& Sdk() const { return _sdk; }
  void Subscribe(platform::Connection connection) { _connections.emplace_back(std::move(connection)); }

 private:
  void OnLoaded(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnLoadFailed(const std::string& unit, const platform::sdk::AdError& error);
  void OnDisplayed(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnDisplayFailed(const std::string& unit, const platform::sdk::AdError& error);
  void OnHidden(const std::string& unit, const platform::sdk::AdInfo& info);
  void OnClicked(const std::string& unit, const platform::sdk::AdInfo& info);
  void Answer(bool answer);

  std::string _name;
  AdUnit _adUnit;
  std::shared_ptr<platform::sdk::IMediationSdk> _sdk;
  VideoAdsSender _videoAds;
  AdLoadRetry _retry;
  Callback _callback;
  std::string _placement;
  bool _isClicked = false;
  std::vector<platform::ScopedConnection> _connections;
};

extern template class MediationFullScreen<AdInterstitial>;
extern template class MediationFullScreen<AdRewarded>;

}  // namespace game
