/*
 * Keeps waiting events in a vector that is handed over whole.
 */
#include "game/services/analytics/event_container.h"

namespace game {

void EventContainer::AddEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) {
  _cachedEvents.push_back(std::move(analyticEvent));
}

std::vector<std::shared_ptr<IAnalyticEvent>> EventContainer::GetAndClearReadyEvents() {
  std::vector<std::shared_ptr<IAnalyticEvent>> events;
  // The swap empties the queue without copying pointers, and events added while the caller walks
  // the result go into a separate vector.
  events.swap(_cachedEvents);
  return events;
}

}  // namespace game
