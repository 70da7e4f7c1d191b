#pragma once
// SettingsInstaller: the settings of the whole game. Binds the SettingsCatalogue the host loaded
// before the container (every file under content/settings/), from which each feature installer binds
// its own settings object (BindSettings<T>, settings_catalogue.h), and the gameplay settings.
//
//   container.Install<SettingsInstaller>(services.settings);  // first of the game's installers
#include <memory>

#include "game/core/settings/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/di/container.h"

namespace game {

class SettingsInstaller final : public platform::di::IInstaller {
 public:
  explicit SettingsInstaller(std::shared_ptr<SettingsCatalogue> catalogue) : _catalogue(std::move(catalogue)) {}
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<SettingsCatalogue>().FromInstance(_catalogue);
    container.Bind<GamePlaySettings>().FromInstance(_catalogue->Get<GamePlaySettings>());
  }

 private:
  std::shared_ptr<SettingsCatalogue> _catalogue;
};

}  // namespace game
