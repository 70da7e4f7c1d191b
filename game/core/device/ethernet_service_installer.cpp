#include "game/core/device/ethernet_service_installer.h"

#include "game/core/device/ethernet_service.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/net/reachability.h"
#include "platform/net/tcp_ping.h"

namespace game {

void EthernetServiceInstaller::InstallBindings(platform::di::Container& container) {
  using namespace platform::net;
  auto settings = SettingsOf<EthernetMonitoringSettings>(container);
  container.Bind<EthernetMonitoringSettings>().FromInstance(settings).WhenInjectedInto<EthernetService>();
  container.Bind<NetworkProfile>().FromInstance(std::make_shared<NetworkProfile>(_profile));
  if (!container.HasBinding<IPingFactory>()) {
    container.BindInterfacesTo<TcpPingFactory, IPingFactory>().AsSingle().WhenInjectedInto<EthernetService>();
  }
  if (!container.HasBinding<IReachability>()) {
    container.BindInterfacesTo<InterfaceReachability, IReachability>().AsSingle().WhenInjectedInto<EthernetService>();
  }
  // A connection bound before (a test's script) stands in for the probe.
  if (!container.HasBinding<IEthernetService>()) {
    container.BindInterfacesTo<EthernetService, IEthernetService>().AsSingle().NonLazy();
  }
}

}  // namespace game
