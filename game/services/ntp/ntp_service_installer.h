#pragma once
#include "platform/di/container.h"

namespace game {

// Binds network time under its interfaces only, made at container build, with the network settings
// and a host resolver (a test's resolver bound before this installer runs is kept). The run's
// NetworkProfile comes from the internet monitor's installer.
class NTPServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
