/*
 * Turns a dialog's id, show reason and outcome into the pop_up parameters, translating the
 * enumerator to its report text on the way.
 */
#include "game/services/analytics/popup_analytic_event.h"

#include <stdexcept>

#include "game/services/analytics/events/event_parameters.h"

namespace game {

PopupAnalyticEvent::PopupAnalyticEvent(std::string popUpId, std::string showReason, ShowResult result) {
  _parameters.Add(EventParameters::POP_UP_ID, std::move(popUpId));
  _parameters.Add(EventParameters::SHOW_REASON, std::move(showReason));
  _parameters.Add(EventParameters::RESULT, GetShowResult(result));
}

std::string PopupAnalyticEvent::GetShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Showed: return EventParameters::SHOWED;
    case ShowResult::Closed: return EventParameters::CLOSED;
    case ShowResult::Clicked: return EventParameters::CLICKED;
    case ShowResult::Applied: return EventParameters::APPLIED;
  }
  // Reached by a value cast from outside the enumeration, such as static_cast<ShowResult>(4).
  // Thrown during construction, it leaves no event to send.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'result')");
}

}  // namespace game
