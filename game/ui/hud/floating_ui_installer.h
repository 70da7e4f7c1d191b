#pragma once
#include "game/level/vfx/floating_factories.h"
#include "game/level/vfx/floating_service.h"
#include "game/ui/hud/floating_ui_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the floating texts and images: their pools (each only for its service), FloatingUIService
// as the level side's IFloatingUIService, and FloatingService (the flying star).
class FloatingUIInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<UIPenaltyTextFloatingFactory>().AsSingle().WhenInjectedInto<FloatingUIService>();
    container.Bind<UIBenefitTextFloatingFactory>().AsSingle().WhenInjectedInto<FloatingUIService>();
    container.Bind<UIImageFloatingFactory>().AsSingle().WhenInjectedInto<FloatingUIService>();
    container.Bind<StarFloatingFactory>().AsSingle().WhenInjectedInto<FloatingService>();
    container.BindInterfacesAndSelfTo<FloatingUIService, IFloatingUIService>().AsSingle();
    container.Bind<FloatingService>().AsSingle();
  }
};

}  // namespace game
