#pragma once
// MediationInterstitial: the interstitial placement over the mediation SDK (the shared show, load and
// answer rules: mediation_full_screen.h).
//
//   interstitial->Show("start_level", [weak](bool shown) { ... });   // answered at most once per show
//
// "hidden" sends "video_ads_watch" "clicked" or "watched" and answers true.
#include <memory>

#include "game/economy/ads/mediation_full_screen.h"
#include "platform/di/deps.h"

namespace game {

class MediationInterstitial final : public MediationFullScreen<AdInterstitial> {
 public:
  using Inject = platform::di::Deps<AdSettings, platform::sdk::IMediationSdk, IAnalyticsService, IDelayedCallService,
                                    IEthernetService>;
  MediationInterstitial(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<IDelayedCallService> delayedCallService,
                        std::shared_ptr<IEthernetService> ethernetService);

 private:
  bool IsUnitReady(const std::string& unit) const override { return Sdk()->IsInterstitialReady(unit); }
  void ShowUnit(const std::string& unit) override { Sdk()->ShowInterstitial(unit); }
  void LoadUnit(const std::string& unit) override { Sdk()->LoadInterstitial(unit); }
  void LogLoadFailed(const platform::sdk::AdError& error) const override;
  void LogDisplayFailed() const override;
  const char* WatchResult(bool clicked) const override;
  bool HiddenAnswer() const override { return true; }
};

}  // namespace game
