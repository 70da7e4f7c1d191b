#pragma once
#include "game/ui/view_builder.h"
#include "platform/di/container.h"

namespace game {

class UIInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<ViewBuilder>().AsSingle().NonLazy();
  }
};

}  // namespace game
