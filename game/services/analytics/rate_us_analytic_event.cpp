#include "game/services/analytics/rate_us_analytic_event.h"

namespace game {

RateUsAnalyticEvent::RateUsAnalyticEvent(std::string showReason, int32_t result) {
  _parameters.Add("show_reason", std::move(showReason));
  _parameters.Add("result", result);
}

}  // namespace game
