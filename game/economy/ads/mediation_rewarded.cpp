#include "game/economy/ads/mediation_rewarded.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

MediationRewarded::MediationRewarded(std::shared_ptr<AdSettings> settings,
                                     std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                     std::shared_ptr<IDelayedCallService> delayedCallService,
                                     std::shared_ptr<IEthernetService> ethernetService)
    : _adUnit(ClassExtensions::ThrowIfNull(settings)->MediationSettings.Rewarded),
      _sdk(ClassExtensions::ThrowIfNull(sdk)),
      _videoAds(std::move(analyticsService), std::move(ethernetService), VideoAdsSender::AD_REWARDED),
      _retry(std::move(delayedCallService)) {
  auto& events = _sdk->Rewarded();
  _connections.emplace_back(events.OnAdLoaded.Subscribe(platform::BindWeak(this, &MediationRewarded::OnLoaded)));
  _connections.emplace_back(events.OnAdLoadFailed.Subscribe(platform::BindWeak(this, &MediationRewarded::OnLoadFailed)));
  _connections.emplace_back(events.OnAdDisplayed.Subscribe(platform::BindWeak(this, &MediationRewarded::OnDisplayed)));
  _connections.emplace_back(
      events.OnAdDisplayFailed.Subscribe(platform::BindWeak(this, &MediationRewarded::OnDisplayFailed)));
  _connections.emplace_back(events.OnAdHidden.Subscribe(platform::BindWeak(this, &MediationRewarded::OnHidden)));
  _connections.emplace_back(events.OnAdClicked.Subscribe(platform::BindWeak(this, &MediationRewarded::OnClicked)));
  _connections.emplace_back(
      events.OnAdReceivedReward.Subscribe(platform::BindWeak(this, &MediationRewarded::OnRewardReceived)));
}

bool MediationRewarded::IsReady() const {
  return _sdk->IsInitialized() && _sdk->IsRewardedAdReady(_adUnit.Identifier);
}

void MediationRewarded::Show(const std::string& placement, Callback callback) {
  if (!IsReady()) {
    _videoAds.Send(VideoAdsEventType::Available, placement, VideoAdsSender::NOT_AVAILABLE);
    Load();
    if (callback) callback(false);
    return;
  }
  platform::Log::Info("[AdSystem] Rewarded try show ad: " + placement);
  // One callback per placement: the one an earlier show left behind hears that it was not rewarded.
  Answer(false);
  _placement = placement;
  _callback = std::move(callback);
  _videoAds.Send(VideoAdsEventType::Available, _placement, VideoAdsSender::SUCCESS);
  _videoAds.Send(VideoAdsEventType::Started, _placement, VideoAdsSender::START);
  _isRewarded = false;
  _isClicked = false;
  _sdk->ShowRewardedAd(_adUnit.Identifier);
}

void MediationRewarded::Load() {
  platform::Log::Info("[AdSystem] Rewarded ad start load.");
  _sdk->LoadRewardedAd(_adUnit.Identifier);
}

void MediationRewarded::Answer(bool rewarded) {
  if (auto callback = std::exchange(_callback, nullptr)) callback(rewarded);
}

void MediationRewarded::OnLoaded(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad loaded and ready to show.");
  _retry.Reset();
  OnLoadedAndReadyToShow.Raise();
}

void MediationRewarded::OnLoadFailed(const std::string& unit, const platform::sdk::AdError&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad failed to load.");
  _retry.ScheduleAfterFailure(platform::BindWeak(this, &MediationRewarded::Load));
}

void MediationRewarded::OnDisplayed(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad displayed.");
  SetIsShowing(true);
}

void MediationRewarded::OnDisplayFailed(const std::string& unit, const platform::sdk::AdError&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Warning("[AdSystem] Rewarded ad failed to display.");
  SetIsShowing(false);
  Load();
  Answer(false);
}

void MediationRewarded::OnHidden(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad is hidden. Pre-load the next ad.");
  SetIsShowing(false);
  const char* result = !_isRewarded ? VideoAdsSender::CANCELED
                       : _isClicked ? VideoAdsSender::CLICKED
                                    : VideoAdsSender::WATCHED;
  _videoAds.Send(VideoAdsEventType::Watch, _placement, result);
  Load();
  Answer(_isRewarded);
}

void MediationRewarded::OnClicked(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad was clicked.");
  _isClicked = true;
}

void MediationRewarded::OnRewardReceived(const std::string& unit, const platform::sdk::AdReward&,
                                         const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] Rewarded ad displayed and user was rewarded.");
  _isRewarded = true;
}

void MediationRewarded::Dispose() { _connections.clear(); }

}  // namespace game
