#pragma once
// Binds, in order: the ad settings (content/settings/ads.json, or the code defaults without a
// catalogue), AdBanner, AdInterstitial and AdRewarded to their mediation placements, and AdSystem
// (made at container build: it starts the SDK).
#include <optional>

#include "game/economy/ads/ad_settings.h"
#include "platform/di/container.h"

namespace game {

class AdSystemInstaller : public platform::di::IInstaller {
 public:
  // Given settings win over the catalogue's (tests).
  explicit AdSystemInstaller(std::optional<AdSettings> settings = std::nullopt) : _settings(std::move(settings)) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  std::optional<AdSettings> _settings;
};

}  // namespace game
