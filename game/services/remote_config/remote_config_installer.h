#pragma once
#include "game/services/remote_config/defaults_remote_config_service.h"
#include "platform/di/container.h"

namespace game {

// Binds remote configuration. Its place in the composition root is fixed. Until the server's values
// arrive, lookups answer the shipped defaults each subsystem binds as an IDefaultConfig.
class RemoteConfigInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<DefaultsRemoteConfigService, IRemoteConfigService>().AsSingle();
  }
};

}  // namespace game
