#pragma once
// CorvaneAnalyticsService: the game's one entry for analytics events. It may stamp the base parameters into
// an event, then queues it in the package's AnalyticsService over the adapters in binding order.
//
//   analytics->SendEvent(std::make_shared<SomeEvent>(...), /*applyBaseParameters=*/true);
//   analytics->SetSendingActive(true);   // the consent gate: the queue drains, one event per frame
//
// Dispose (container shut-down) hands every queued event to the adapters at once and stops the loop.
// After it, SendEvent is dropped with a warning; SetSendingActive does nothing.
#include <memory>
#include <vector>

#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/i_analytics_adapter.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/i_base_analytics_parameters_service.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class CorvaneAnalyticsService final : public IAnalyticsService, public platform::di::IDisposable {
 public:
  using Inject = platform::di::Deps<platform::di::All<IAnalyticsAdapter>, IBaseAnalyticsParametersService>;
  CorvaneAnalyticsService(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters,
                          std::shared_ptr<IBaseAnalyticsParametersService> baseAnalyticsParametersService);

  void SetSendingActive(bool isActive) override;
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override;
  void Dispose() override;

  bool IsDisposed() const { return _isDisposed; }
  const AnalyticsService& Package() const { return *_analyticsService; }

 private:
  std::unique_ptr<AnalyticsService> _analyticsService;
  std::shared_ptr<IBaseAnalyticsParametersService> _baseAnalyticsParametersService;
  bool _isDisposed = false;
};

}  // namespace game
