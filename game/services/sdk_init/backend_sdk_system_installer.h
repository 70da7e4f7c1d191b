#pragma once
// Binds BackendSdkSystem, made at container build.
#include "platform/di/container.h"

namespace game {

class BackendSdkSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
