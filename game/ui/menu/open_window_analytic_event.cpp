/*
 * Carries a tab or window opening to analytics.
 */
#include "game/ui/menu/open_window_analytic_event.h"

#include <utility>

#include "game/services/analytics/events/event_names.h"

namespace game {

// The parameters are filled once here from the stored members, because the arguments have already
// been moved from.
OpenWindowAnalyticEvent::OpenWindowAnalyticEvent(std::string tabId, std::string reason)
    : _tabId(std::move(tabId)), _reason(std::move(reason)) {
  _parameters.Add("tab_id", _tabId);
  _parameters.Add("reason", _reason);
}

std::string OpenWindowAnalyticEvent::Name() const { return EventNames::OPEN_WINDOW; }

}  // namespace game
