#include "game/services/analytics/settings_analytic_event.h"

namespace game {

SettingsAnalyticEvent::SettingsAnalyticEvent(std::string action) {
  _parameters.Add("action", std::move(action));
}

}  // namespace game
