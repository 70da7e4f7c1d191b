#include "game/services/ntp/ntp_service_installer.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/services/ntp/ntp_date_time_service.h"
#include "platform/net/host_resolver.h"

namespace game {

void NTPServiceInstaller::InstallBindings(platform::di::Container& container) {
  if (!container.HasBinding<NetworkSettings>()) {
    container.Bind<NetworkSettings>().FromInstance(SettingsOf<NetworkSettings>(container));
  }
  // A graph without the internet monitor's installer never says it is online.
  if (!container.HasBinding<NetworkProfile>()) {
    container.Bind<NetworkProfile>().FromInstance(std::make_shared<NetworkProfile>(NetworkProfile::Offline()));
  }
  if (!container.HasBinding<platform::net::IHostResolver>()) {
    container.BindInterfacesTo<platform::net::SystemHostResolver, platform::net::IHostResolver>().AsSingle();
  }
  container.BindInterfacesTo<NTPDateTimeService, INTPService, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
}

}  // namespace game
