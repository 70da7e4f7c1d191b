#pragma once
// LevelFinishAnalyticEvent: "level_finish", a level ended with a result ("win", "lose", "leave",
// "restart", "interrupted"). The parameters are read from the running level when the event is built,
// so build it before the level's objects are disposed.
//
//   analytics->SendEvent(std::make_shared<LevelFinishAnalyticEvent>(presenter, "win"), true);
//   auto [name, parameters] = LevelFinishAnalyticEvent(presenter, "interrupted").GetEvent();
#include <string>
#include <utility>

#include "game/services/analytics/analytic_event.h"

namespace game {

class ILevelPresenter;

class LevelFinishAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  LevelFinishAnalyticEvent(const ILevelPresenter& presenter, std::string result);
  // With the progress (whole percent) measured earlier: a level whose picture is already gone reads
  // 0 from its presenter.
  LevelFinishAnalyticEvent(const ILevelPresenter& presenter, std::string result, float progress);

  std::string Name() const override { return "level_finish"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }
  // The name and the parameters, as the close record stores them for a later replay.
  std::pair<std::string, AnalyticParameters> GetEvent() const { return {Name(), _parameters}; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
