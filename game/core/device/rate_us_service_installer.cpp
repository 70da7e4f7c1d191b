#include "game/core/device/rate_us_service_installer.h"

#include "game/core/device/rate_us_service.h"
#include "game/core/device/settings_file.h"

namespace game {

void RateUsServiceInstaller::InstallBindings(platform::di::Container& container) {
  auto settings = std::make_shared<RateUsSettings>(LoadSettingsObject<RateUsSettings>(container));
  container.Bind<RateUsSettings>().FromInstance(settings).WhenInjectedInto<RateUsService>();
  container.BindInterfacesTo<RateUsService, IRateUsService>().AsSingle();
}

}  // namespace game
