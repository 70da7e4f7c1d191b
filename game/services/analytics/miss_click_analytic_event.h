#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

struct MissClickParameters {
  LevelIdentityParameters Level;
  LevelSearchParameters Search;
  std::string Coordinates;    // the tap in picture coordinates, "x/y"
  bool IsBlockClick = false;  // the touch block runs at the moment of the tap
  float PenaltyTime = 0.0f;   // seconds charged for this tap, 0 when none was
};

// "missclick": a tap that hit nothing, a touch block that started, or a tap during a block.
class MissClickAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit MissClickAnalyticEvent(const MissClickParameters& parameters);

  std::string Name() const override { return EventNames::MISSCLICK; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
