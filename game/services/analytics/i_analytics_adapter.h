#pragma once
#include <memory>

#include "game/services/analytics/analytic_event.h"

namespace game {

// One outside analytics destination. The send loop hands every event to each adapter in binding order.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;
  virtual void SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) = 0;
};

}  // namespace game
