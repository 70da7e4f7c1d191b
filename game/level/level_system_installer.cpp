/*
 * Registers the level system's services and settings in the dependency container, as singles or as
 * ready instances. Settings are looked up while the bindings are installed, so they must be
 * available from the container by then. The template binding carries a factory method that asks
 * the container for the CreateManager.
 */
#include "game/level/level_system_installer.h"

#include "game/core/factory/create_manager.h"
#include "game/level/data/game_play_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/level/resources/regular_level_resource.h"
#include "game/level/data/level_regular_settings.h"
#include "game/level/data/level_regular_type_factory.h"
#include "game/level/flow/level_builder_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/gradients/gradient_scheme.h"
#include "game/level/level_system_settings.h"
#include "game/level/services/level_regular_service.h"
#include "game/level/services/level_stuff_service.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/level/stuff/stuff_first_launch_writer.h"

namespace game {

void LevelSystemInstaller::InstallBindings(platform::di::Container& container) {
  auto systemSettings = SettingsOf<LevelSystemSettings>(container);
  // The factory captures a copy of the key, not the settings object, and wraps the loaded template
  // in a type of its own, which is what dependents ask for.
  container.Bind<RegularContainerTemplate>()
      .FromMethod([key = systemSettings->RegularContainerTemplate](platform::di::Container& c) {
        auto loaded = std::make_shared<RegularContainerTemplate>();
        loaded->Template = c.Resolve<CreateManager>()->LoadTemplate(key);
        return loaded;
      })
      .AsSingle();
  container.Bind<LevelBuilderService>().AsSingle();
  container.Bind<LevelRegularTypeFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<LevelManager, platform::di::IDisposable>().AsSingle();
  container.Bind<LevelRegularService>().AsSingle();
  container.Bind<LevelStuffService>().AsSingle();

  container.Bind<LevelRegularSettings>().FromInstance(SettingsOf<LevelRegularSettings>(container));
  container.Bind<SearchStuffSettings>().FromInstance(SettingsOf<SearchStuffSettings>(container));
  container.BindInterfacesTo<StuffFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
  // The colour scheme is checked and loaded with the settings, so a bad list stops the start.
  if (auto catalogue = container.TryResolve<SettingsCatalogue>()) {
    auto gameplay = catalogue->Get<GamePlaySettings>();
    container.Bind<GradientScheme>().FromInstance(
        std::make_shared<GradientScheme>(LoadGradientScheme(gameplay->gradientSettings, *catalogue)));
  }
}

}  // namespace game
