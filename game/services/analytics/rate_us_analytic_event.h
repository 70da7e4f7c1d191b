#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"

namespace game {

// "rate_us": the rate-us dialog's answer: the rating plus one, or 0 when closed with back.
class RateUsAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  RateUsAnalyticEvent(std::string showReason, int32_t result);

  std::string Name() const override { return EventNames::RATE_US; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
