#pragma once
// LevelFinishAnalyticEvent: "level_finish", a level ended with a result ("win", "lose", "leave",
// "restart", "interrupted"). The level fills the parameters, so fill them before the level's objects
// are disposed.
//
//   analytics->SendEvent(std::make_shared<LevelFinishAnalyticEvent>(parameters), true);
//   auto [name, prompt] = LevelFinishAnalyticEvent(parameters).GetEvent();
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/level_event_parameters.h"

namespace game {

struct LevelFinishParameters {
  LevelIdentityParameters Level;
  std::string Result;
  int32_t Time = 0;                // gameplay seconds on the level
  std::optional<float> TimeLimit;  // the countdown's estimated time; none for a level without one
  float Progress = 0.0f;           // whole percent
  int32_t HintShowUse = 0;
  int32_t HintTimeUse = 0;
  int32_t MissClicks = 0;
  int32_t PenaltyTime = 0;  // penalty seconds taken
  int32_t BlockCount = 0;
};

class LevelFinishAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit LevelFinishAnalyticEvent(const LevelFinishParameters& parameters);

  std::string Name() const override { return EventNames::LEVEL_FINISH; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }
  // The name and the parameters, as the close record stores them for a later replay.
  std::pair<std::string, AnalyticParameters> GetEvent() const { return {Name(), _parameters}; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
