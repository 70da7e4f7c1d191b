#pragma once
// CustomAnalyticEvent: an event whose name, parameters and forced flag are given whole, for an event
// recorded earlier and sent again later (the interrupted-level finish kept in the close record).
//
//   analytics->SendEvent(std::make_shared<CustomAnalyticEvent>("level_finish", parameters, false), false);
//
// The values are kept unchanged; send it without base parameters when the map already has them.
#include <string>
#include <utility>

#include "game/services/analytics/analytic_event.h"

namespace game {

class CustomAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  CustomAnalyticEvent(std::string name, AnalyticParameters parameters, bool isForcedSend)
      : _name(std::move(name)), _parameters(std::move(parameters)), _isForcedSend(isForcedSend) {}

  std::string Name() const override { return _name; }
  bool IsForcedSend() const override { return _isForcedSend; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  std::string _name;
  AnalyticParameters _parameters;
  bool _isForcedSend;
};

}  // namespace game
