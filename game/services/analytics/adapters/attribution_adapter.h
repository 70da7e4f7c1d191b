#pragma once
// AttributionAdapter: reports attribution events (IAttributionEvent) to the attribution SDK once its
// start-up adapter has started it; every other event is ignored. Without a registered start-up adapter
// the event is dropped.
#include <memory>

#include "game/services/analytics/adapters/base_adapter.h"
#include "game/services/sdk_init/i_sdk_initializer_service.h"
#include "platform/di/deps.h"

namespace game {

class AttributionAdapter final : public BaseAdapter {
 public:
  using Inject = platform::di::Deps<ILogService, ISDKInitializerService>;
  AttributionAdapter(std::shared_ptr<ILogService> logService, std::shared_ptr<ISDKInitializerService> sdkInitializer);

  std::string AdapterLogTag() const override { return "Attribution"; }
  void SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override;

 private:
  std::shared_ptr<ISDKInitializerService> _sdkInitializer;
};

}  // namespace game
