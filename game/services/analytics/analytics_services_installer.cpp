/*
 * Registers the adapters, the base-parameters service and the facade as single instances. Adapters
 * are bound under IAnalyticsAdapter, and CorvaneAnalyticsService asks for all bindings of that
 * interface, so another adapter bound the same way joins its list without a change there.
 */
#include "game/services/analytics/analytics_services_installer.h"

#include "game/services/analytics/adapters/attribution_adapter.h"
#include "game/services/analytics/adapters/product_analytics_adapter.h"
#include "game/services/analytics/base_analytics_parameters_service.h"
#include "game/services/analytics/corvane_analytics_service.h"
#include "platform/di/container.h"

namespace game {

void AnalyticsServicesInstaller::InstallBindings(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<AttributionAdapter, IAnalyticsAdapter>().AsSingle();
  container.BindInterfacesAndSelfTo<ProductAnalyticsAdapter, IAnalyticsAdapter>().AsSingle();
  container.BindInterfacesTo<BaseAnalyticsParametersService, IBaseAnalyticsParametersService>().AsSingle();
  container.BindInterfacesAndSelfTo<CorvaneAnalyticsService, IAnalyticsService>().AsSingle().NonLazy();
}

}  // namespace game
