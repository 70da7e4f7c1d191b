/*
 * Moves the action text, unchecked, into the event's single parameter under the key "action".
 */
#include "game/services/analytics/settings_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

SettingsAnalyticEvent::SettingsAnalyticEvent(std::string action) {
  _parameters.Add(EventParameters::ACTION, std::move(action));
}

}  // namespace game
