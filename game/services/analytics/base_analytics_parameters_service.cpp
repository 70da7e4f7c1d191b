#include "game/services/analytics/base_analytics_parameters_service.h"

#include "game/core/class_extensions.h"

namespace game {

AnalyticParameters BaseAnalyticsParametersService::ApplyBaseParameters(
    const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  ClassExtensions::ThrowIfNull(analyticEvent);
  return analyticEvent->Parameters();
}

}  // namespace game
