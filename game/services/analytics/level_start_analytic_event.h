#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

// "level_start": a level began, or continued after its lives were restored.
class LevelStartAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit LevelStartAnalyticEvent(const LevelIdentityParameters& level);

  std::string Name() const override { return EventNames::LEVEL_START; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
