#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class ILevelPresenter;

// "zoom_use": a pinch that changed the level camera's size by more than the report threshold. The
// coordinates are the camera borders' picture coordinates text ("x/y") when the pinch was reported.
class ZoomUseAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  ZoomUseAnalyticEvent(const ILevelPresenter& presenter, const std::string& coordinates);

  std::string Name() const override { return "zoom_use"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
