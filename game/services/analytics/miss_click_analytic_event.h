#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class ILevelPresenter;

// "missclick": a tap that hit nothing, a touch block that started, or a tap during a block. The
// penalty is the seconds charged for this tap (0 when none was); block_click says whether the touch
// block runs at the moment the event is built.
class MissClickAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  MissClickAnalyticEvent(const ILevelPresenter& presenter, float x, float y, float penalty);

  std::string Name() const override { return "missclick"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
