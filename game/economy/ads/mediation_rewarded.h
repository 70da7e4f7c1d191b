#pragma once
// MediationRewarded: the rewarded placement over the mediation SDK (the shared show, load and answer
// rules: mediation_full_screen.h).
//
//   rewarded->Show("add_time", [weak](bool rewarded) { ... });   // answered at most once per show
//
// "hidden" sends "video_ads_watch" ("canceled" without the reward, "clicked" or "watched" with it)
// and answers whether the reward was granted.
#include <memory>

#include "game/economy/ads/mediation_full_screen.h"
#include "platform/di/deps.h"

namespace game {

class MediationRewarded final : public MediationFullScreen<AdRewarded> {
 public:
  using Inject = platform::di::Deps<AdSettings, platform::sdk::IMediationSdk, IAnalyticsService, IDelayedCallService,
                                    IEthernetService>;
  MediationRewarded(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk,
                    std::shared_ptr<IAnalyticsService> analyticsService,
                    std::shared_ptr<IDelayedCallService> delayedCallService,
                    std::shared_ptr<IEthernetService> ethernetService);

 private:
  bool IsUnitReady(const std::string& unit) const override { return Sdk()->IsRewardedAdReady(unit); }
  void ShowUnit(const std::string& unit) override { Sdk()->ShowRewardedAd(unit); }
  void LoadUnit(const std::string& unit) override { Sdk()->LoadRewardedAd(unit); }
  void LogLoadFailed(const platform::sdk::AdError& error) const override;
  void LogDisplayFailed() const override;
  void OnShowStarts() override { _isRewarded = false; }
  const char* WatchResult(bool clicked) const override;
  bool HiddenAnswer() const override { return _isRewarded; }
  void OnRewardReceived(const std::string& unit, const platform::sdk::AdReward& reward,
                        const platform::sdk::AdInfo& info);

  bool _isRewarded = false;
};

}  // namespace game
