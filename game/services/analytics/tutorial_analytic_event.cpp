/*
 * Moves the step text, unchecked, into the event's single parameter under the key "step_name".
 */
#include "game/services/analytics/tutorial_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

TutorialAnalyticEvent::TutorialAnalyticEvent(std::string stepName) {
  _parameters.Add(EventParameters::STEP_NAME, std::move(stepName));
}

}  // namespace game
