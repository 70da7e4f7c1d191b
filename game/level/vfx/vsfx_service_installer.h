#pragma once
#include <functional>
#include <memory>
#include <string>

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
// The floating texts' UI side (IFloatingUIService) and its pools are bound by the UI
// (FloatingUIInstaller), which takes its templates from here.
class VSFXServiceInstaller final : public platform::di::IInstaller {
 public:
  std::string ShineVFXTemplate = "templates/level/vfx/shine";
  std::string CrossVFXTemplate = "templates/level/vfx/cross";
  std::string PenaltyTextTemplate = "templates/ui/vfx/penalty_text";
  std::string AddTimeTextTemplate = "templates/ui/vfx/benefit_text";
  std::string PixelTemplate = "templates/ui/vfx/pixel";
  std::shared_ptr<game::VFXTemplates> VFXTemplates = std::make_shared<game::VFXTemplates>();

  // A pool's factory made with its template key.
  template <typename Factory>
  static std::function<std::shared_ptr<Factory>(platform::di::Container&)> FactoryOf(std::string templateKey) {
    return [templateKey = std::move(templateKey)](platform::di::Container& container) {
      return std::make_shared<Factory>(container.Resolve<CreateManager>(), templateKey);
    };
  }

  void InstallBindings(platform::di::Container& container) override {
    container.Bind<ShineVFXFactory>().FromMethod(FactoryOf<ShineVFXFactory>(ShineVFXTemplate)).AsSingle().WhenInjectedInto<ShineVFXService>();
    container.Bind<CrossVFXFactory>().FromMethod(FactoryOf<CrossVFXFactory>(CrossVFXTemplate)).AsSingle().WhenInjectedInto<CrossVFXService>();
    container.Bind<ShakeVFXService>().AsSingle();
    container.Bind<ShineVFXService>().AsSingle();
    container.Bind<CrossVFXService>().AsSingle();
    container.Bind<AudioSFXService>().AsSingle();
    container.Bind<UIVSFXService>().AsSingle().NonLazy();
    container.Bind<RegularVSFXService>().AsSingle();
    container.Bind<StuffVSFXService>().AsSingle();
    container.Bind<game::VFXTemplates>().FromInstance(VFXTemplates);
  }
};

}  // namespace game
