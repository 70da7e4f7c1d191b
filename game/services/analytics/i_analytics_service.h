#pragma once
#include <memory>

#include "game/services/analytics/analytic_event.h"

namespace game {

// The one way analytics events enter the game's pipeline. Events sent before sending is switched on
// wait in the queue.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SetSendingActive(bool isActive) = 0;
  virtual void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) = 0;
};

}  // namespace game
