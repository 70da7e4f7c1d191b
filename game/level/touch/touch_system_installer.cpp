/*
 * Binds the tap settings, preferring those given to the constructor, and the shared touch
 * controller.
 */
#include "game/level/touch/touch_system_installer.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/level/touch/touch_level_controller.h"

namespace game {

void TouchSystemInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<MissClickSettings>().FromInstance(_settings ? _settings : SettingsOf<MissClickSettings>(container));
  // NonLazy makes the controller during the container's build, so a World has to exist by then.
  container.BindInterfacesAndSelfTo<TouchLevelController, ITouchController, ILevelInput>().AsSingle().NonLazy();
}

}  // namespace game
