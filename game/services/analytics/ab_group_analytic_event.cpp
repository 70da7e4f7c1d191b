#include "game/services/analytics/ab_group_analytic_event.h"

namespace game {

ABGroupAnalyticEvent::ABGroupAnalyticEvent(std::string action, std::string abGroupName) {
  _parameters.Add("action", std::move(action));
  _parameters.Add("ab_group_name", std::move(abGroupName));
}

}  // namespace game
