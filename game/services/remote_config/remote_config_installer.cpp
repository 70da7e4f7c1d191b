/*
 * Binds the back-end adapter, the service with its settings, the A/B group default, and the
 * initializer that takes the service and the defaults and starts them.
 */
#include "game/services/remote_config/remote_config_installer.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/services/ab_tests/ab_tests_group_default_config.h"
#include "game/services/remote_config/backend/backend_remote_config_adapter.h"
#include "game/services/remote_config/remote_config_initializer.h"
#include "game/services/remote_config/remote_config_service.h"

namespace game {

void RemoteConfigInstaller::InstallBindings(platform::di::Container& container) {
  container.BindInterfacesTo<BackendRemoteConfigAdapter, IRemoteConfigAdapter>().AsSingle();
  // Only RemoteConfigService receives these settings; it passes its own copy on to the loader.
  container.Bind<RemoteConfigSettings>()
      .FromInstance(std::make_shared<RemoteConfigSettings>(_settings))
      .WhenInjectedInto<RemoteConfigService>();
  // Bound under its own type too, because RemoteConfigInitializer asks for RemoteConfigService
  // itself, while GetConfigOrException takes an IRemoteConfigService.
  container.BindInterfacesAndSelfTo<RemoteConfigService, IRemoteConfigService, platform::di::IDisposable>().AsSingle();
  container.BindInterfacesTo<ABTestsGroupDefaultConfig, IDefaultConfig>().FromInstance(
      SettingsOf<ABTestsGroupDefaultConfig>(container));
  container.BindInterfacesAndSelfTo<RemoteConfigInitializer, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
}

}  // namespace game
