#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"

namespace game {

enum class ShowResult { Showed = 0, Closed = 1, Clicked = 2, Applied = 3 };

// "pop_up": a dialog was shown, closed, clicked or applied.
class PopupAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  PopupAnalyticEvent(std::string popUpId, std::string showReason, ShowResult result);

  std::string Name() const override { return EventNames::POP_UP; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

  // Throws std::out_of_range for a value outside the enumeration ("result").
  static std::string GetShowResult(ShowResult result);

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
