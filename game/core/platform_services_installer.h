#pragma once
// Binds what the app made before the container, as instances: the engine's stores and the outside
// SDKs the game's services talk to.
#include "game/core/platform_services.h"
#include "platform/di/container.h"

namespace game {

class PlatformServicesInstaller final : public platform::di::IInstaller {
 public:
  explicit PlatformServicesInstaller(const PlatformServices& services) : _services(services) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  const PlatformServices& _services;
};

}  // namespace game
