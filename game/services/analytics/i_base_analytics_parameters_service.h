#pragma once
#include <memory>

#include "game/services/analytics/analytic_event.h"

namespace game {

// Stamps the game's base parameters (balances, play time, progress, A/B group) into an event's parameters.
class IBaseAnalyticsParametersService {
 public:
  virtual ~IBaseAnalyticsParametersService() = default;
  // The event's parameters with the base parameters written in; a null event is ArgumentNullException.
  virtual AnalyticParameters ApplyBaseParameters(const std::shared_ptr<IAnalyticEvent>& analyticEvent) = 0;
};

}  // namespace game
