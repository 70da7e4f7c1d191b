#pragma once
// Binds the start-up adapters (product analytics, then attribution: the order they start in) with their
// settings, then the SDKInitializerService over them.
#include "game/services/sdk_init/attribution_init_settings.h"
#include "game/services/sdk_init/product_analytics_init_settings.h"
#include "platform/di/container.h"

namespace game {

class SDKInitializerServicesInstaller final : public platform::di::IInstaller {
 public:
  SDKInitializerServicesInstaller(ProductAnalyticsInitSettings productAnalyticsSettings = {},
                                  AttributionInitSettings attributionSettings = {});
  void InstallBindings(platform::di::Container& container) override;

 private:
  ProductAnalyticsInitSettings _productAnalyticsSettings;
  AttributionInitSettings _attributionSettings;
};

}  // namespace game
