/*
 * Registers the start-up adapters with their settings and the service that runs them. The settings
 * are held by the installer from construction and handed to the container when InstallBindings
 * runs. The order of the bindings is part of the behaviour, since the service receives the
 * adapters in it and starts them one after another.
 */
#include "game/services/sdk_init/sdk_initializer_services_installer.h"

#include "game/services/sdk_init/attribution_sdk_initialize_adapter.h"
#include "game/services/sdk_init/product_analytics_sdk_initialize_adapter.h"
#include "game/services/sdk_init/sdk_initializer_service.h"
#include "platform/di/container.h"

namespace game {

SDKInitializerServicesInstaller::SDKInitializerServicesInstaller(ProductAnalyticsInitSettings productAnalyticsSettings,
                                                                 AttributionInitSettings attributionSettings)
    : _productAnalyticsSettings(std::move(productAnalyticsSettings)),
      _attributionSettings(std::move(attributionSettings)) {}

void SDKInitializerServicesInstaller::InstallBindings(platform::di::Container& container) {
  // The container gets a copy, so the installer's own settings stay intact. The condition limits
  // these settings, which hold the SDK key, to the one adapter that needs them.
  container.Bind<ProductAnalyticsInitSettings>()
      .FromInstance(std::make_shared<ProductAnalyticsInitSettings>(_productAnalyticsSettings))
      .WhenInjectedInto<ProductAnalyticsSDKInitializeAdapter>();
  // Bound under both its own type and the interface: the interface puts it in the service's list,
  // and the concrete type allows direct injection of the same single instance.
  container.BindInterfacesAndSelfTo<ProductAnalyticsSDKInitializeAdapter, ISDKInitializeAdapter>().AsSingle();

  container.Bind<AttributionInitSettings>()
      .FromInstance(std::make_shared<AttributionInitSettings>(_attributionSettings))
      .WhenInjectedInto<AttributionSDKInitializeAdapter>();
  container.BindInterfacesAndSelfTo<AttributionSDKInitializeAdapter, ISDKInitializeAdapter>().AsSingle();

  container.BindInterfacesAndSelfTo<SDKInitializerService, ISDKInitializerService>().AsSingle();
}

}  // namespace game
