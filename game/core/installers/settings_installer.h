#pragma once
// SettingsInstaller: the settings of the whole game. Binds the gameplay settings the host read before
// the container, and the SettingsCatalogue of every file under content/settings/, from which each
// feature installer binds its own settings object (BindSettings<T>, settings_catalogue.h).
//
//   container.Install<PlatformServicesInstaller>(services);          // binds the content store
//   container.Install<SettingsInstaller>(services.gamePlaySettings);  // first of the game's installers
//
// The catalogue parses every settings file while this installer runs, so a file that is not JSON
// stops start-up before any service exists, naming the file and the reason.
#include <memory>

#include "game/core/settings/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"

namespace game {

class SettingsInstaller final : public platform::di::IInstaller {
 public:
  explicit SettingsInstaller(std::shared_ptr<GamePlaySettings> settings) : _settings(std::move(settings)) {}
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<GamePlaySettings>().FromInstance(_settings);
    auto catalogue = SettingsCatalogue::Load(container.Resolve<platform::content::ContentStore>());
    catalogue->Put(_settings);
    container.Bind<SettingsCatalogue>().FromInstance(catalogue);
  }

 private:
  std::shared_ptr<GamePlaySettings> _settings;
};

}  // namespace game
