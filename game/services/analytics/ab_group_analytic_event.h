#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"

namespace game {

// "ab_group": an A/B group joined ("add") or left ("remove"); the group is "key:group".
class ABGroupAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  ABGroupAnalyticEvent(std::string action, std::string abGroupName);

  std::string Name() const override { return EventNames::AB_GROUP; }
  bool IsForcedSend() const override { return true; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
