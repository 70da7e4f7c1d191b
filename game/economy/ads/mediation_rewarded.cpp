/*
 * Fits the shared full-screen show cycle to rewarded ads by adding one flag, _isRewarded.
 * OnShowStarts clears it, the SDK's reward notice sets it, and when the ad is hidden the base
 * reads it through WatchResult and HiddenAnswer. The answer therefore reflects a reward reported
 * before the hidden notice.
 */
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
    : MediationFullScreen(
          "Rewarded", ClassExtensions::ThrowIfNull(settings)->MediationSettings.Rewarded,
          ClassExtensions::ThrowIfNull(std::move(sdk)),
          [](platform::sdk::IMediationSdk& s) -> platform::sdk::FullScreenAdEvents& { return s.Rewarded(); },
          std::move(analyticsService), std::move(delayedCallService), std::move(ethernetService),
          VideoAdsSender::AD_REWARDED) {
  // Goes into the base's connection list, so Dispose drops it with the rest. Sdk() is used because
  // the sdk parameter was moved away above.
  Subscribe(Sdk()->Rewarded().OnAdReceivedReward.Subscribe(platform::BindWeak(this, &MediationRewarded::OnRewardReceived)));
}

void MediationRewarded::LogLoadFailed(const platform::sdk::AdError&) const {
  platform::Log::Info("[AdSystem] Rewarded ad failed to load.");
}

void MediationRewarded::LogDisplayFailed() const {
  platform::Log::Warning("[AdSystem] Rewarded ad failed to display.");
}

const char* MediationRewarded::WatchResult(bool clicked) const {
  // A missing reward outranks a click: clicked but not rewarded is reported as canceled, not
  // clicked.
  if (!_isRewarded) return VideoAdsSender::CANCELED;
  return clicked ? VideoAdsSender::CLICKED : VideoAdsSender::WATCHED;
}

void MediationRewarded::OnRewardReceived(const std::string& unit, const platform::sdk::AdReward&,
                                         const platform::sdk::AdInfo&) {
  if (unit != Unit()) return;
  platform::Log::Info("[AdSystem] Rewarded ad displayed and user was rewarded.");
  // The reward's details are not read; the show's callback learns only yes or no.
  _isRewarded = true;
}

}  // namespace game
