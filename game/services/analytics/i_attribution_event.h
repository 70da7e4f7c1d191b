#pragma once
#include <map>
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

// An event also reported to the attribution SDK, in the attribution SDK's own form (text values only).
class IAttributionEvent : public virtual IAnalyticEvent {
 public:
  virtual std::string AttributionEventName() const = 0;
  virtual std::map<std::string, std::string> AttributionParameters() const = 0;
};

}  // namespace game
