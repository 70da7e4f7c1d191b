#pragma once
// Binds the internet-status monitor: its settings (content/settings/ethernet_monitoring.json, only
// into EthernetService), the run's NetworkProfile (for every device service), the probe and the
// device reachability, and EthernetService under IEthernetService, made at container build.
//
//   container.Install<EthernetServiceInstaller>(NetworkProfile{.offline = options.offline});
//
// Made without a profile the installer binds the offline one, so a host that never says it is
// online never reaches the network. A probe factory or reachability bound before this installer
// runs (a test host's scripted ones) is kept; otherwise the TCP probe and the interface reachability
// are bound, only into EthernetService.
#include "game/core/device/network_profile.h"
#include "platform/di/container.h"

namespace game {

class EthernetServiceInstaller final : public platform::di::IInstaller {
 public:
  explicit EthernetServiceInstaller(NetworkProfile profile = NetworkProfile::Offline()) : _profile(profile) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  NetworkProfile _profile;
};

}  // namespace game
