#pragma once
#include "game/level/boosters/add_time_booster_service.h"
#include "game/level/boosters/help_find_booster_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the level side of the boosters: the services that spend them in a running level.
class LevelBoosterServicesInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<AddTimeBoosterService>().AsSingle();
    container.Bind<HelpFindBoosterService>().AsSingle();
  }
};

}  // namespace game
