#pragma once
#include "game/level/vfx/floating_factories.h"
#include "game/level/vfx/floating_service.h"
#include "game/level/vfx/vsfx_service_installer.h"
#include "game/ui/hud/floating_ui_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the floating texts and images: their pools (each only for its service, from the effects'
// templates), FloatingUIService as the level side's IFloatingUIService, and FloatingService (the
// flying star).
class FloatingUIInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    using T = VSFXServiceInstaller;
    container.Bind<UIPenaltyTextFloatingFactory>()
        .FromMethod(T::FactoryOf<UIPenaltyTextFloatingFactory>(_templates.PenaltyTextTemplate))
        .AsSingle()
        .WhenInjectedInto<FloatingUIService>();
    container.Bind<UIBenefitTextFloatingFactory>()
        .FromMethod(T::FactoryOf<UIBenefitTextFloatingFactory>(_templates.AddTimeTextTemplate))
        .AsSingle()
        .WhenInjectedInto<FloatingUIService>();
    container.Bind<UIImageFloatingFactory>()
        .FromMethod(T::FactoryOf<UIImageFloatingFactory>(_templates.PixelTemplate))
        .AsSingle()
        .WhenInjectedInto<FloatingUIService>();
    container.Bind<StarFloatingFactory>()
        .FromMethod(T::FactoryOf<StarFloatingFactory>(_templates.VFXTemplates->StarTemplate))
        .AsSingle()
        .WhenInjectedInto<FloatingService>();
    container.BindInterfacesAndSelfTo<FloatingUIService, IFloatingUIService>().AsSingle();
    container.Bind<FloatingService>().AsSingle();
  }

 private:
  const VSFXServiceInstaller _templates;
};

}  // namespace game
