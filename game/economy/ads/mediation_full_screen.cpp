/*
 * Runs the show cycle that both full-screen formats share, calling the derived class's virtual
 * methods for SDK calls, failure logs and results. Show records the placement and callback, then
 * the SDK's notices finish the job: displayed raises the showing flag, while hidden or display
 * failed lowers it, loads the next ad and answers. _placement, _callback and _isClicked describe
 * the one current show, so its results must go out before a new show overwrites them.
 */
#include "game/economy/ads/mediation_full_screen.h"

#include <utility>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

template <typename Base>
MediationFullScreen<Base>::MediationFullScreen(const char* name, AdUnit adUnit,
                                               std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                                               EventsOf eventsOf,
                                               std::shared_ptr<IAnalyticsService> analyticsService,
                                               std::shared_ptr<IDelayedCallService> delayedCallService,
                                               std::shared_ptr<IEthernetService> ethernetService, const char* adType)
    : _name(name),
      _adUnit(std::move(adUnit)),
      _sdk(std::move(sdk)),
      _videoAds(std::move(analyticsService), std::move(ethernetService), adType),
      _retry(std::move(delayedCallService)) {
  // Reads the member _sdk, because the parameter was moved from above and is now null.
  auto& events = eventsOf(*_sdk);
  Subscribe(events.OnAdLoaded.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnLoaded)));
  Subscribe(events.OnAdLoadFailed.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnLoadFailed)));
  Subscribe(events.OnAdDisplayed.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnDisplayed)));
  Subscribe(events.OnAdDisplayFailed.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnDisplayFailed)));
  Subscribe(events.OnAdHidden.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnHidden)));
  Subscribe(events.OnAdClicked.Subscribe(platform::BindWeak(this, &MediationFullScreen::OnClicked)));
}

template <typename Base>
bool MediationFullScreen<Base>::IsReady() const {
  return _sdk->IsInitialized() && IsUnitReady(_adUnit.Identifier);
}

template <typename Base>
void MediationFullScreen<Base>::Show(const std::string& placement, Callback callback) {
  if (!IsReady()) {
    // Uses the requested placement and leaves _placement alone, since an earlier show may still
    // need it for its watch event.
    _videoAds.Send(VideoAdsEventType::Available, placement, VideoAdsSender::NOT_AVAILABLE);
    Load();
    if (callback) callback(false);
    return;
  }
  platform::Log::Info("[AdSystem] " + _name + " try show ad: " + placement);
  // One callback per placement: the one an earlier show left behind hears that it came to nothing.
  Answer(false);
  _placement = placement;
  _callback = std::move(callback);
  _videoAds.Send(VideoAdsEventType::Available, _placement, VideoAdsSender::SUCCESS);
  _videoAds.Send(VideoAdsEventType::Started, _placement, VideoAdsSender::START);
  // Reward and click state is cleared before ShowUnit, so that notices arriving during that call
  // are not lost.
  OnShowStarts();
  _isClicked = false;
  ShowUnit(_adUnit.Identifier);
}

template <typename Base>
void MediationFullScreen<Base>::Load() {
  platform::Log::Info("[AdSystem] " + _name + " ad start load.");
  LoadUnit(_adUnit.Identifier);
}

template <typename Base>
void MediationFullScreen<Base>::Answer(bool answer) {
  // Taking the callback out first makes a second Answer do nothing, and lets the callback start a
  // new Show without its new callback being cleared.
  if (auto callback = std::exchange(_callback, nullptr)) callback(answer);
}

template <typename Base>
void MediationFullScreen<Base>::OnLoaded(const std::string& unit, const platform::sdk::AdInfo&) {
  // A notice names the unit it concerns; those for a different unit are ignored, here and in the
  // handlers below.
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] " + _name + " ad loaded and ready to show.");
  _retry.Reset();
  this->OnLoadedAndReadyToShow.Raise();
}

template <typename Base>
void MediationFullScreen<Base>::OnLoadFailed(const std::string& unit, const platform::sdk::AdError& error) {
  if (unit != _adUnit.Identifier) return;
  LogLoadFailed(error);
  _retry.ScheduleAfterFailure(platform::BindWeak(this, &MediationFullScreen::Load));
}

template <typename Base>
void MediationFullScreen<Base>::OnDisplayed(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] " + _name + " ad displayed.");
  this->SetIsShowing(true);
}

template <typename Base>
void MediationFullScreen<Base>::OnDisplayFailed(const std::string& unit, const platform::sdk::AdError&) {
  if (unit != _adUnit.Identifier) return;
  LogDisplayFailed();
  // The flag goes down before the answer, so a callback that checks it no longer sees an ad on
  // screen.
  this->SetIsShowing(false);
  Load();
  Answer(false);
}

template <typename Base>
void MediationFullScreen<Base>::OnHidden(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] " + _name + " ad is hidden. Pre-load the next ad.");
  this->SetIsShowing(false);
  // Must come before Answer: the callback may start another Show, which replaces _placement and
  // clears _isClicked, and this event would then describe the wrong show.
  _videoAds.Send(VideoAdsEventType::Watch, _placement, WatchResult(_isClicked));
  Load();
  Answer(HiddenAnswer());
}

template <typename Base>
void MediationFullScreen<Base>::OnClicked(const std::string& unit, const platform::sdk::AdInfo&) {
  if (unit != _adUnit.Identifier) return;
  platform::Log::Info("[AdSystem] " + _name + " ad was clicked.");
  _isClicked = true;
}

// The method bodies live in this .cpp, so a further Base needs its own instantiation here or its
// users fail to link.
template class MediationFullScreen<AdInterstitial>;
template class MediationFullScreen<AdRewarded>;

}  // namespace game
