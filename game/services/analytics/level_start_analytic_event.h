#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class ILevelPresenter;

// "level_start": a level began, or continued after its lives were restored. Built from the running
// level at the moment it is sent.
class LevelStartAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  explicit LevelStartAnalyticEvent(const ILevelPresenter& presenter);

  std::string Name() const override { return "level_start"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
