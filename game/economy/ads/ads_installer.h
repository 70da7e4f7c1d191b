#pragma once
// Binds the ad system (AdSystemInstaller), then AdsManager (made at container build: it shows the menu
// banner), the interstitial gate and its conditions.
#include "game/economy/ads/ad_system_installer.h"

namespace game {

class AdsInstaller final : public AdSystemInstaller {
 public:
  using AdSystemInstaller::AdSystemInstaller;
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
