/*
 * Registers objects that already exist, so the container hands out the app's own instances and
 * constructs none of these types. The SDK bindings are taken from the suite through its getters,
 * so the suite must be set before this installer runs. Settings, string tables and the offline
 * flag of the same struct are not bound here.
 */
#include "game/core/platform_services_installer.h"

namespace game {

void PlatformServicesInstaller::InstallBindings(platform::di::Container& container) {
  using namespace platform;
  container.BindInterfacesTo<storage::IPreferenceStore, storage::IPreferenceStore>().FromInstance(
      _services.preferenceStore);
  container.Bind<content::ContentStore>().FromInstance(_services.contentStore);
  container.Bind<sdk::SdkSuite>().FromInstance(_services.sdks);
  container.Bind<sdk::SdkEnvironment>().FromInstance(_services.sdks->Environment());
  container.Bind<sdk::ProductAnalyticsSdk>().FromInstance(_services.sdks->ProductAnalytics());
  container.Bind<sdk::AttributionSdk>().FromInstance(_services.sdks->Attribution());
  container.Bind<sdk::BackendSdk>().FromInstance(_services.sdks->Backend());
  // Bound under both types, so a consumer of the interface and a consumer of the concrete SDK
  // share one object.
  container.BindInterfacesAndSelfTo<sdk::MediationSdk, sdk::IMediationSdk>().FromInstance(_services.sdks->Mediation());
  container.Bind<sdk::SocialSdk>().FromInstance(_services.sdks->Social());
  container.Bind<sdk::ConsentManagementSdk>().FromInstance(_services.consentSdk);
}

}  // namespace game
