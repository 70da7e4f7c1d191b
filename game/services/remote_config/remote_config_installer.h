#pragma once
#include "platform/di/container.h"

namespace game {

// Binds remote configuration. Its place in the composition root is fixed; the feature's services have no
// bindings yet, so nothing of it exists at run time.
class RemoteConfigInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container&) override {}
};

}  // namespace game
