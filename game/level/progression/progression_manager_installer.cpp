/*
 * Splits the one progression settings object into its two blocks and wires each to the service
 * that follows it, so neither service sees the other's ranges.
 */
#include "game/level/progression/progression_manager_installer.h"

#include <memory>

#include "game/core/settings/settings_catalogue.h"
#include "game/level/progression/progression_settings.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_progression_service.h"

namespace game {

void ProgressionManagerInstaller::InstallBindings(platform::di::Container& container) {
  const auto settings = SettingsOf<ProgressionManagerSettings>(container);
  // The block is copied into an object of its own, so the service does not depend on the whole
  // settings object staying alive.
  container.Bind<ProgressionSettings>()
      .FromInstance(std::make_shared<ProgressionSettings>(settings->RegularLevelSettings))
      .WhenInjectedInto<RegularLevelProgressionService>();
  container
      .BindInterfacesAndSelfTo<RegularLevelProgressionService, IRegularLevelProgress, platform::di::IInitializable,
                               platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
  container.Bind<StuffProgressionSettings>()
      .FromInstance(std::make_shared<StuffProgressionSettings>(settings->StarsProgression))
      .WhenInjectedInto<StarsProgressionService>();
  // NonLazy matters because the service works by listening: made only on first use, it would miss
  // earlier star changes.
  container.BindInterfacesAndSelfTo<StarsProgressionService, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
}

}  // namespace game
