#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

// Taken at the moment of the find, so the found item no longer counts as remaining.
struct FindItemParameters {
  LevelIdentityParameters Level;
  LevelSearchParameters Search;
  int32_t ItemId = 0;
  std::string Coordinates;  // the tap in picture coordinates, "x/y"
  int32_t PenaltyTime = 0;  // penalty seconds taken so far
  int32_t BlockCount = 0;
};

// "find_item": a hidden item was found.
class FindItemAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit FindItemAnalyticEvent(const FindItemParameters& parameters);

  std::string Name() const override { return EventNames::FIND_ITEM; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
