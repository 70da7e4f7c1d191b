#pragma once
// Returns the event's own parameters unchanged.
#include "game/services/analytics/i_base_analytics_parameters_service.h"

namespace game {

class BaseAnalyticsParametersService final : public IBaseAnalyticsParametersService {
 public:
  AnalyticParameters ApplyBaseParameters(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override;
};

}  // namespace game
