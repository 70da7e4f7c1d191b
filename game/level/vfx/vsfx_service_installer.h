#pragma once
#include "game/level/vfx/audio_sfx_service.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "game/level/vfx/shake_vfx_service.h"
#include "game/level/vfx/shine_vfx_service.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "game/level/vfx/ui_vsfx_service.h"
#include "game/level/vfx/vfx_factories.h"
#include "game/level/vfx/vfx_templates.h"
#include "platform/di/container.h"

namespace game {

// Binds the effect pools (each factory only for the service that plays it) and the effect services.
// The floating texts' UI side (IFloatingUIService) is bound by the UI (FloatingUIInstaller).
class VSFXServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<ShineVFXFactory>().AsSingle().WhenInjectedInto<ShineVFXService>();
    container.Bind<CrossVFXFactory>().AsSingle().WhenInjectedInto<CrossVFXService>();
    container.Bind<ShakeVFXService>().AsSingle();
    container.Bind<ShineVFXService>().AsSingle();
    container.Bind<CrossVFXService>().AsSingle();
    container.Bind<AudioSFXService>().AsSingle();
    container.Bind<UIVSFXService>().AsSingle().NonLazy();
    container.Bind<RegularVSFXService>().AsSingle();
    container.Bind<StuffVSFXService>().AsSingle();
    container.Bind<VFXTemplates>().FromInstance(std::make_shared<VFXTemplates>());
  }
};

}  // namespace game
