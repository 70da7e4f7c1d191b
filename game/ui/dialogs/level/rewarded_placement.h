#pragma once
// IRewardedPlacement: what the level dialogs ask of the rewarded ads: whether one is ready, a way to
// hear that one became ready, and a show whose callback says whether the reward was earned.
//
//   placement->Show("add_time", [weak](bool rewarded) { if (rewarded) ... });
//
// The game binds AdRewardedPlacement (the ad system's rewarded ads). A dialog made without one falls
// back to UnavailableRewardedPlacement: never ready, and every show reports no reward at once, which
// the dialogs treat as a failed ad (they stay open as they were). Tests bind a scripted placement.
// Main thread only.
#include <functional>
#include <string>

#include "platform/base/event.h"

namespace game {

class IRewardedPlacement {
 public:
  using RewardCallback = std::function<void(bool rewarded)>;
  virtual ~IRewardedPlacement() = default;

  virtual bool IsReady() const = 0;
  // The callback may run before Show returns.
  virtual void Show(const std::string& placement, RewardCallback callback) = 0;

  platform::Event<> OnLoadedAndReadyToShow;
};

class UnavailableRewardedPlacement final : public IRewardedPlacement {
 public:
  bool IsReady() const override { return false; }
  // Logs "[RewardedPlacement] No rewarded ad is available for <placement>", then reports no reward.
  void Show(const std::string& placement, RewardCallback callback) override;
};

}  // namespace game
