#pragma once
// SettingsInstaller: the settings of the whole game. Binds the SettingsCatalogue the host loaded
// before the container (every file under content/settings/), from which each feature installer binds
// its own settings object (BindSettings<T>, settings_catalogue.h), the gameplay settings and, for the
// saved gradient numbers, their gradient block.
//
//   container.Install<SettingsInstaller>(services.settings);  // first of the game's installers
#include <memory>

#include "game/core/settings/gradient_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/level/data/game_play_settings.h"
#include "platform/di/container.h"

namespace game {

class SettingsInstaller final : public platform::di::IInstaller {
 public:
  explicit SettingsInstaller(std::shared_ptr<SettingsCatalogue> catalogue) : _catalogue(std::move(catalogue)) {}
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<SettingsCatalogue>().FromInstance(_catalogue);
    auto gamePlay = _catalogue->Get<GamePlaySettings>();
    container.Bind<GamePlaySettings>().FromInstance(gamePlay);
    // The block inside the gameplay settings, sharing their ownership: the level and the saved
    // gradient numbers read the very same lists.
    container.Bind<GradientSettings>().FromInstance(
        std::shared_ptr<GradientSettings>(gamePlay, &gamePlay->gradientSettings));
  }

 private:
  std::shared_ptr<SettingsCatalogue> _catalogue;
};

}  // namespace game
