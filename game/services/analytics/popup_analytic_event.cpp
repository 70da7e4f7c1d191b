/*
 * Stores a dialog's id, show reason and outcome, turning the outcome into its report text during
 * construction.
 */
#include "game/services/analytics/popup_analytic_event.h"

#include <stdexcept>

namespace game {

PopupAnalyticEvent::PopupAnalyticEvent(std::string popUpId, std::string showReason, ShowResult result) {
  _parameters.Add("pop_up_id", std::move(popUpId));
  _parameters.Add("show_reason", std::move(showReason));
  _parameters.Add("result", GetShowResult(result));
}

std::string PopupAnalyticEvent::GetShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Showed: return "showed";
    case ShowResult::Closed: return "closed";
    case ShowResult::Clicked: return "clicked";
    case ShowResult::Applied: return "applied";
  }
  // Reached by a value cast from outside the enumeration, such as 4. The exception leaves the
  // constructor, so no event object results.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'result')");
}

}  // namespace game
