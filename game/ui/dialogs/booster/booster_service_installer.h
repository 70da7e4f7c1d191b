#pragma once
#include "game/ui/dialogs/booster/booster_service.h"
#include "platform/di/container.h"

namespace game {

// Binds BoosterService, which opens the free-booster dialog for the game screens' booster buttons.
class BoosterServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override { container.Bind<BoosterService>().AsSingle(); }
};

}  // namespace game
