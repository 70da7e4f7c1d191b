/*
 * Fills the parameters once, at construction, so each Parameters call returns a copy of the same
 * values.
 */
#include "game/ui/menu/open_window_analytic_event.h"

#include <utility>

#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

OpenWindowAnalyticEvent::OpenWindowAnalyticEvent(std::string tabId, std::string reason)
    : _tabId(std::move(tabId)), _reason(std::move(reason)) {
  // Reads the members, since the constructor's arguments have already been moved from.
  _parameters.Add(EventParameters::TAB_ID, _tabId);
  _parameters.Add(EventParameters::REASON, _reason);
}

std::string OpenWindowAnalyticEvent::Name() const { return EventNames::OPEN_WINDOW; }

}  // namespace game
