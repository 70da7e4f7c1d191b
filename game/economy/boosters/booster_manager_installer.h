#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/boosters/boosters_first_launch_writer.h"
#include "game/economy/boosters/boosters_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds the boosters. For now only their settings (BoostersSettings, content/settings/boosters.json)
// as an instance, which the saved records of a new player read (BoostersFirstLaunchWriter); the
// services come with the feature.
class BoosterManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<BoostersSettings>(container);
    container.BindInterfacesTo<BoostersFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
  }
};

}  // namespace game
