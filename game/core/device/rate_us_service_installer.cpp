/*
 * Binds the store-link service along with settings that only it can receive.
 */
#include "game/core/device/rate_us_service_installer.h"

#include "game/core/device/rate_us_service.h"
#include "game/core/settings/settings_catalogue.h"

namespace game {

void RateUsServiceInstaller::InstallBindings(platform::di::Container& container) {
  auto settings = SettingsOf<RateUsSettings>(container);
  container.Bind<RateUsSettings>().FromInstance(settings).WhenInjectedInto<RateUsService>();
  // There is no NonLazy here, so the service is made when something first asks for it.
  container.BindInterfacesTo<RateUsService, IRateUsService>().AsSingle();
}

}  // namespace game
