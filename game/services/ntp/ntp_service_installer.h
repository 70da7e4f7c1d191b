#pragma once
#include "game/services/ntp/device_time_service.h"
#include "game/services/ntp/i_ntp_service.h"
#include "platform/di/container.h"

namespace game {

// Binds network time, under its interface only and made at container build. Until the network clock
// exists, the stand-in answers the device's UTC clock (as the network clock does before it syncs).
class NTPServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<DeviceTimeService, INTPService>().AsSingle().NonLazy();
  }
};

}  // namespace game
