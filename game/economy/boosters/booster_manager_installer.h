#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/boosters/booster_manager.h"
#include "game/economy/boosters/boosters_first_launch_writer.h"
#include "game/economy/boosters/boosters_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds the boosters' settings (BoostersSettings, content/settings/boosters.json) as an instance,
// which the saved records of a new player read (BoostersFirstLaunchWriter), and BoosterManager, made
// when the container is built. The boosters' level side and the free-booster dialog's service are
// bound with the level and the UI (BoosterServicesInstaller).
class BoosterManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<BoostersSettings>(container);
    container.BindInterfacesTo<BoostersFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
    container.Bind<BoosterManager>().AsSingle().NonLazy();
  }
};

}  // namespace game
