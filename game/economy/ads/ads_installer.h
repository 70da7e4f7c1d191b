#pragma once
// Binds the ad settings instance and AdSystem (single, made at container build).
#include "game/economy/ads/ad_settings.h"
#include "platform/di/container.h"

namespace game {

class AdsInstaller final : public platform::di::IInstaller {
 public:
  explicit AdsInstaller(AdSettings settings = {});
  void InstallBindings(platform::di::Container& container) override;

 private:
  AdSettings _settings;
};

}  // namespace game
