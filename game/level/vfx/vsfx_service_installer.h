#pragma once
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "game/level/vfx/shake_vfx_service.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the level effect services. The effect pools and the UI effect service come with the effects.
class VSFXServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<CrossVFXService>().AsSingle();
    container.Bind<RegularVSFXService>().AsSingle();
    container.Bind<ShakeVFXService>().AsSingle();
    container.Bind<StuffVSFXService>().AsSingle();
  }
};

}  // namespace game
