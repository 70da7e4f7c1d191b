#pragma once
// AdRewardedPlacement: the level dialogs' rewarded placement over the ad system's rewarded ads. It is
// ready when a rewarded ad is, passes on the ad's "loaded and ready" notice, and answers a show with
// whether the reward was granted (at most once per show).
//
//   container.BindInterfacesAndSelfTo<AdRewardedPlacement, IRewardedPlacement>().AsSingle();
//
// Dispose drops the ready subscription.
#include <memory>

#include "game/economy/ads/ad_system.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class AdRewardedPlacement final : public IRewardedPlacement,
                                  public platform::di::IDisposable,
                                  public platform::Trackable {
 public:
  using Inject = platform::di::Deps<AdSystem>;
  explicit AdRewardedPlacement(std::shared_ptr<AdSystem> adSystem);

  bool IsReady() const override;
  void Show(const std::string& placement, RewardCallback callback) override;
  void Dispose() override;

 private:
  std::shared_ptr<AdSystem> _adSystem;
  platform::ScopedConnection _ready;
};

}  // namespace game
