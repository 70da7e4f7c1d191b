#pragma once
#include "game/services/remote_config/i_remote_config_adapter.h"
#include "platform/di/container.h"

namespace game {

// Binds remote configuration: the back-end adapter, the service over it (its interfaces and itself)
// with the given settings, the shipped A/B group (the first IDefaultConfig: the interstitial pacing's
// default is bound after it, with the ads), and RemoteConfigInitializer, made at container build.
class RemoteConfigInstaller final : public platform::di::IInstaller {
 public:
  explicit RemoteConfigInstaller(RemoteConfigSettings settings = {}) : _settings(settings) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  RemoteConfigSettings _settings;
};

}  // namespace game
