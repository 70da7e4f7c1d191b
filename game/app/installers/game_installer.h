#pragma once
#include "game/core/controller/game_controller.h"
#include "platform/di/container.h"

namespace game {

// Feeds the project-wide container, so the game controller exists from the first build, once per
// process.
class GameInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesAndSelfTo<GameController, platform::di::IDisposable>().AsSingle().NonLazy();
  }
};

}  // namespace game
