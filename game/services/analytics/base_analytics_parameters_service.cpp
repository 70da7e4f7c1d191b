/*
 * Returns the event's parameters by value, and throws on a null event before reading it.
 */
#include "game/services/analytics/base_analytics_parameters_service.h"

#include "platform/base/exceptions.h"

namespace game {

AnalyticParameters BaseAnalyticsParametersService::ApplyBaseParameters(
    const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  if (!analyticEvent) throw platform::ArgumentNullException("analyticEvent");
  return analyticEvent->Parameters();
}

}  // namespace game
