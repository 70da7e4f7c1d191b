/*
 * Joins the product-analytics SDK to the shared adapter base, which owns the started flag and the
 * waiting actions. The class brings the settings, the SDK and the source of the device id
 * together, and names itself in log lines through its tag. Code that wants to report to the SDK
 * can queue an action on the adapter and use Sdk() inside it.
 */
#pragma once
// Starts the product-analytics SDK: its seven settings, then Initialize, the device id as the user profile
// id, and a resumed session. A second Initialize does nothing.
#include <memory>
#include <string>

#include "game/services/sdk_init/base_sdk_initialize_adapter.h"
#include "game/services/sdk_init/product_analytics_init_settings.h"
#include "platform/di/deps.h"
#include "platform/sdk/product_analytics_sdk.h"
#include "platform/sdk/sdk_environment.h"

namespace game {

class ProductAnalyticsSDKInitializeAdapter final : public BaseSDKInitializeAdapter {
 public:
  // Returned by AdapterLogTag, so it marks this adapter's log lines, including the service's line
  // for a failed start.
  static constexpr const char* SELF_LOG_TAG = "ProductAnalytics";

  using Inject = platform::di::Deps<ILogService, ProductAnalyticsInitSettings, platform::sdk::ProductAnalyticsSdk,
                                    platform::sdk::SdkEnvironment>;
  // A null argument throws, so Initialize can use the pointers without checking them.
  ProductAnalyticsSDKInitializeAdapter(std::shared_ptr<ILogService> logService,
                                       std::shared_ptr<ProductAnalyticsInitSettings> initSettings,
                                       std::shared_ptr<platform::sdk::ProductAnalyticsSdk> sdk,
                                       std::shared_ptr<platform::sdk::SdkEnvironment> environment);

  std::string AdapterLogTag() const override { return SELF_LOG_TAG; }
  void Initialize() override;
  // Available before the start as well, so having the pointer does not mean the SDK is ready.
  const std::shared_ptr<platform::sdk::ProductAnalyticsSdk>& Sdk() const { return _sdk; }

 private:
  std::shared_ptr<ProductAnalyticsInitSettings> _initSettings;
  std::shared_ptr<platform::sdk::ProductAnalyticsSdk> _sdk;
  std::shared_ptr<platform::sdk::SdkEnvironment> _environment;
};

}  // namespace game
