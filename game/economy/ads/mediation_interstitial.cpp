/*
 * Fits the shared full-screen show cycle to interstitials. The constructor hands the base the
 * interstitial unit and event set, and the base calls the small overrides for SDK calls, failure
 * logs and the watch result. It keeps no state of its own, so a hidden ad simply counts as shown.
 */
#include "game/economy/ads/mediation_interstitial.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"

namespace game {

// The lambda captures nothing, which lets it convert to the plain function pointer that EventsOf
// is.
MediationInterstitial::MediationInterstitial(std::shared_ptr<AdSettings> settings,
                                             std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                                             std::shared_ptr<IAnalyticsService> analyticsService,
                                             std::shared_ptr<IDelayedCallService> delayedCallService,
                                             std::shared_ptr<IEthernetService> ethernetService)
    : MediationFullScreen(
          "Interstitial", ClassExtensions::ThrowIfNull(settings)->MediationSettings.Interstitial,
          ClassExtensions::ThrowIfNull(std::move(sdk)),
          [](platform::sdk::IMediationSdk& s) -> platform::sdk::FullScreenAdEvents& { return s.Interstitial(); },
          std::move(analyticsService), std::move(delayedCallService), std::move(ethernetService),
          VideoAdsSender::AD_INTERSTITIAL) {}

void MediationInterstitial::LogLoadFailed(const platform::sdk::AdError& error) const {
  platform::Log::Info("[AdSystem] Interstitial Load Failed: " + error.ToString());
}

void MediationInterstitial::LogDisplayFailed() const {
  platform::Log::Error("[AdSystem] Interstitial ad failed to display.");
}

const char* MediationInterstitial::WatchResult(bool clicked) const {
  // Closing the ad without a click is reported as watched, however soon it was closed.
  return clicked ? VideoAdsSender::CLICKED : VideoAdsSender::WATCHED;
}

}  // namespace game
