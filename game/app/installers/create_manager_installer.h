#pragma once
// Binds the object factory: the component-type table templates name their components from (filled
// with every registered type), the template library that loads templates by key, and CreateManager
// (single, made on first use), which borrows the container itself.
#include "platform/di/container.h"

namespace game {

class CreateManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
