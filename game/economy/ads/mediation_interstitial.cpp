#include "game/economy/ads/mediation_interstitial.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

MediationInterstitial::MediationInterstitial(std::shared_ptr<AdSettings> settings,
                                     std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                     std::shared_ptr<IDelayedCallService> delayedCallService,
                                     std::shared_ptr<IEthernetService> ethernetService)
    : _adUnit(ClassExtensions::ThrowIfNull(settings)->MediationSettings.Interstitial),
      _sdk(ClassExtensions::ThrowIfNull(sdk)),
      _videoAds(std::move(analyticsService), std::move(ethernetService), VideoAdsSender::AD_INTERSTITIAL),
      _retry(std::move(delayedCallService)) {
  auto& events = _sdk->Interstitial();
  _connections.emplace_back(events.OnAdLoaded.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnLoaded)));
  _connections.emplace_back(events.OnAdLoadFailed.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnLoadFailed)));
  _connections.emplace_back(events.OnAdDisplayed.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnDisplayed)));
  _connections.emplace_back(
      events.OnAdDisplayFailed.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnDisplayFailed)));
  _connections.emplace_back(events.OnAdHidden.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnHidden)));
  _connections.emplace_back(events.OnAdClicked.Subscribe(platform::BindWeak(this, &MediationInterstitial::OnClicked)));
}

bool MediationInterstitial::IsReady() const {
  return _sdk->IsInitialized() && _sdk->IsInterstitialReady(_adUnit.Identifier);
}

void MediationInterstitial::Show(const std::string& placement, Callback callback) {
  if (!IsReady()) {
    _videoAds.Send(VideoAdsEventType::Available, placement, VideoAdsSender::NOT_AVAILABLE);
    Load();
    if (callback) callback(false);
    return;
  }
  platform::Log::Info("[AdSystem] Interstitial try show ad: " + placement);
  // One callback per placement: the one an earlier show left behind hears that it was not shown.
  Answer(false);
  _placement = placement;
  _callback = std::move(callback);
  _videoAds.Send(VideoAdsEventType::Available, _placement, VideoAdsSender::SUCCESS);
  _videoAds.Send(VideoAdsEventType::Started, _placement, VideoAdsSender::START);
  _isClicked = false;
  _sdk->ShowInterstitial(_adUnit.Identifier);
}

void MediationInterstitial::Load() {
  platform::Log::Info("[AdSystem] Interstitial ad start load.");
  _sdk->LoadInterstitial(_adUnit.Identifier);
}

void MediationInterstitial::Answer(bool shown) {
  if (auto callback = std::exchange(_callback, nullptr)) callback(shown);
}

void MediationInterstitial::OnLoaded(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Interstitial ad loaded and ready to show.");
  _retry.Reset();
  OnLoadedAndReadyToShow.Raise();
}

void MediationInterstitial::OnLoadFailed(const std::string& unit, const platform::sdk::AdError& error) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Interstitial Load Failed: " + error.ToString());
  _retry.ScheduleAfterFailure(platform::BindWeak(this, &MediationInterstitial::Load));
}

void MediationInterstitial::OnDisplayed(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Interstitial ad displayed.");
  SetIsShowing(true);
}

void MediationInterstitial::OnDisplayFailed(const std::string& unit, const platform::sdk::AdError&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Error("[AdSystem] Interstitial ad failed to display.");
  SetIsShowing(false);
  Load();
  Answer(false);
}

void MediationInterstitial::OnHidden(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Interstitial ad is hidden. Pre-load the next ad.");
  SetIsShowing(false);
  _videoAds.Send(VideoAdsEventType::Watch, _placement, _isClicked ? VideoAdsSender::CLICKED : VideoAdsSender::WATCHED);
  Load();
  Answer(true);
}

void MediationInterstitial::OnClicked(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Interstitial ad was clicked.");
  _isClicked = true;
}

void MediationInterstitial::Dispose() { _connections.clear(); }

}  // namespace game
