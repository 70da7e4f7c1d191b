#pragma once
#include "platform/di/container.h"

namespace game {

// Binds the effect pools and the UI effect service. Its place in the composition root is fixed; the feature's services have no
// bindings yet, so nothing of it exists at run time.
class VSFXServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container&) override {}
};

}  // namespace game
