/*
 * Turns the blocking settings into a blocker template and binds it together with the service that
 * takes it.
 */
#include "game/core/device/blocking_service_installer.h"

#include "game/core/device/blocker_template.h"
#include "game/core/device/blocking_service.h"
#include "game/core/device/blocking_settings.h"
#include "game/core/settings/settings_catalogue.h"

namespace game {

void BlockingServiceInstaller::InstallBindings(platform::di::Container& container) {
  // The sorting order is copied into the template below, so changing the settings object
  // afterwards does not move the blocker's canvas.
  const auto settings = SettingsOf<BlockingSettings>(container);
  container.BindInterfacesTo<FullScreenBlockerTemplate, BlockerTemplate>()
      .FromInstance(std::make_shared<FullScreenBlockerTemplate>(settings->SortingOrder))
      .WhenInjectedInto<BlockingService>();
  container.Bind<BlockingService>().AsSingle().NonLazy();
}

}  // namespace game
