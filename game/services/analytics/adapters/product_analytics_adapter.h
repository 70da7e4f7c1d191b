#pragma once
// ProductAnalyticsAdapter: reports product-analytics events to the product-analytics SDK once its start-up
// adapter has started it (events before that wait, in order, inside the start-up adapter). A forced event
// also asks the SDK to transmit its buffer. Without a registered start-up adapter the event is dropped.
#include <memory>

#include "game/services/analytics/adapters/base_adapter.h"
#include "game/services/sdk_init/i_sdk_initializer_service.h"
#include "platform/di/deps.h"

namespace game {

class ProductAnalyticsAdapter final : public BaseAdapter {
 public:
  using Inject = platform::di::Deps<ILogService, ISDKInitializerService>;
  ProductAnalyticsAdapter(std::shared_ptr<ILogService> logService,
                          std::shared_ptr<ISDKInitializerService> sdkInitializer);

  std::string AdapterLogTag() const override { return "ProductAnalytics"; }
  void SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override;

 private:
  std::shared_ptr<ISDKInitializerService> _sdkInitializer;
};

}  // namespace game
