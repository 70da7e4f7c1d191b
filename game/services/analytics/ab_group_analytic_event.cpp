/*
 * Fills the parameters once at construction, action first and group name second, so each
 * Parameters() call copies the same map.
 */
#include "game/services/analytics/ab_group_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

ABGroupAnalyticEvent::ABGroupAnalyticEvent(std::string action, std::string abGroupName) {
  _parameters.Add(EventParameters::AB_ACTION, std::move(action));
  _parameters.Add(EventParameters::AB_GROUP_NAME, std::move(abGroupName));
}

}  // namespace game
