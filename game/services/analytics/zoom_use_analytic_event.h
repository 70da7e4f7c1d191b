#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

struct ZoomUseParameters {
  LevelIdentityParameters Level;
  LevelSearchParameters Search;
  std::string Coordinates;  // the camera borders in picture coordinates when the pinch was reported, "x/y"
  int32_t PenaltyTime = 0;  // penalty seconds taken so far
  int32_t BlockCount = 0;
};

// "zoom_use": a pinch that changed the level camera's size by more than the report threshold.
class ZoomUseAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit ZoomUseAnalyticEvent(const ZoomUseParameters& parameters);

  std::string Name() const override { return EventNames::ZOOM_USE; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
