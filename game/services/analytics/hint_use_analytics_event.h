#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

struct HintUseParameters {
  LevelIdentityParameters Level;
  LevelSearchParameters Search;
  int32_t PenaltyTime = 0;
  int32_t BlockCount = 0;
};

// The item a hint pointed at: its object name and the camera's coordinates text.
struct HintTarget {
  std::string ItemId;
  std::string Coordinates;
};

// "hint_use": a booster used in a level: "add_time" names no item, "show_part" names the item it
// showed (item_id and coordinates follow level_type).
class HintUseAnalyticsEvent final : public IProductAnalyticsEvent {
 public:
  HintUseAnalyticsEvent(std::string hintName, const HintUseParameters& parameters);
  HintUseAnalyticsEvent(std::string hintName, HintTarget target, const HintUseParameters& parameters);

  std::string Name() const override { return EventNames::HINT_USE; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  HintUseAnalyticsEvent(std::string hintName, std::optional<HintTarget> target, const HintUseParameters& parameters);

  AnalyticParameters _parameters;
};

}  // namespace game
