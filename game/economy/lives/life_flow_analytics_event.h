#pragma once
// LifeFlowAnalyticsEvent: "life_flow" {value, reason}, sent for every change of the lives count and
// always with the base parameters. value is the signed change (-1 for a life taken, the number
// gained over closed time, ...); reason is one of LivesReasons.
//
//   analytics->SendEvent(std::make_shared<LifeFlowAnalyticsEvent>(-1, LivesReasons::GIVE_UP), true);
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class LifeFlowAnalyticsEvent final : public IProductAnalyticsEvent {
 public:
  LifeFlowAnalyticsEvent(int32_t value, std::string reason);

  std::string Name() const override;
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

  int32_t Value() const { return _value; }
  const std::string& Reason() const { return _reason; }

 private:
  int32_t _value;
  std::string _reason;
  AnalyticParameters _parameters;
};

}  // namespace game
