/*
 * The constructor fills the parameters once, and the event later hands out copies of them.
 */
#include "game/economy/lives/life_flow_analytics_event.h"

#include <utility>

#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

LifeFlowAnalyticsEvent::LifeFlowAnalyticsEvent(int32_t value, std::string reason)
    : _value(value), _reason(std::move(reason)) {
  // Uses the members because the reason argument has already been moved from.
  _parameters.Add(EventParameters::VALUE, _value);
  _parameters.Add(EventParameters::REASON, _reason);
}

std::string LifeFlowAnalyticsEvent::Name() const { return EventNames::LIFE_FLOW; }

}  // namespace game
