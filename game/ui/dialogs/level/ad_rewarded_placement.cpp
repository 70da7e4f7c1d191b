/*
 * Adapts the ad system's rewarded ad to the dialogs' placement interface by forwarding each call
 * to whatever Rewarded() returns at that moment, so no readiness is cached here.
 */
#include "game/ui/dialogs/level/ad_rewarded_placement.h"

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

AdRewardedPlacement::AdRewardedPlacement(std::shared_ptr<AdSystem> adSystem)
    : _adSystem(ClassExtensions::ThrowIfNull(adSystem)) {
  // The weak binding keeps a late notice from reaching a placement that has been destroyed.
  _ready = _adSystem->Rewarded()->OnLoadedAndReadyToShow.Subscribe(
      platform::BindWeak(this, [](AdRewardedPlacement& self) { self.OnLoadedAndReadyToShow.Raise(); }));
}

bool AdRewardedPlacement::IsReady() const { return _adSystem->Rewarded()->IsReady(); }

void AdRewardedPlacement::Show(const std::string& placement, RewardCallback callback) {
  _adSystem->Rewarded()->Show(placement, std::move(callback));
}

void AdRewardedPlacement::Dispose() { _ready.Disconnect(); }

}  // namespace game
