#pragma once
// Binds the ad system (AdSystemInstaller), then AdsManager (made at container build: it shows the menu
// banner), the interstitial gate's parts (the ad breaker and the awaiter only for the provider, the
// provider only for the gate), the conditions, the gate, and the pacing rules' shipped default as an
// IDefaultConfig. The ad-break notice itself (IAdBreakDialog) is bound by the ui.
#include "game/economy/ads/ad_system_installer.h"

namespace game {

class AdsInstaller final : public AdSystemInstaller {
 public:
  using AdSystemInstaller::AdSystemInstaller;
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
