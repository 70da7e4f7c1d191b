#pragma once
#include "game/level/touch/touch_level_controller.h"
#include "platform/di/container.h"

namespace game {

class TouchSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<TouchLevelController>().AsSingle().NonLazy();
  }
};

}  // namespace game
