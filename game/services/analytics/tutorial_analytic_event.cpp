#include "game/services/analytics/tutorial_analytic_event.h"

namespace game {

TutorialAnalyticEvent::TutorialAnalyticEvent(std::string stepName) {
  _parameters.Add("step_name", std::move(stepName));
}

}  // namespace game
