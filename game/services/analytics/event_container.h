#pragma once
// EventContainer: the analytics queue, in arrival order and without a limit (everything raised before
// sending starts waits here). Main thread only.
#include <memory>
#include <vector>

#include "game/services/analytics/analytic_event.h"

namespace game {

class EventContainer {
 public:
  void AddEvent(std::shared_ptr<IAnalyticEvent> analyticEvent);
  // A snapshot of the queue, which is left empty.
  std::vector<std::shared_ptr<IAnalyticEvent>> GetAndClearReadyEvents();
  std::vector<std::shared_ptr<IAnalyticEvent>> GetAllEvents() const { return _cachedEvents; }
  void Clear() { _cachedEvents.clear(); }
  bool IsEmpty() const { return _cachedEvents.empty(); }
  size_t Count() const { return _cachedEvents.size(); }

 private:
  std::vector<std::shared_ptr<IAnalyticEvent>> _cachedEvents;
};

}  // namespace game
