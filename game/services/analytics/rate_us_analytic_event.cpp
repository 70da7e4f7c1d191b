/*
 * Stores the reason and the answer unchanged; the sender has already added one, so a rating of 4
 * arrives as 5.
 */
#include "game/services/analytics/rate_us_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

RateUsAnalyticEvent::RateUsAnalyticEvent(std::string showReason, int32_t result) {
  _parameters.Add(EventParameters::SHOW_REASON, std::move(showReason));
  _parameters.Add(EventParameters::RESULT, result);
}

}  // namespace game
