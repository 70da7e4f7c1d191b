#pragma once
// LevelAnalyticsParameters: fills the in-level analytics events' parameters from the running level,
// at the moment of the call; the events themselves know nothing of a level.
//
//   auto start = std::make_shared<LevelStartAnalyticEvent>(LevelAnalyticsParameters::Identity(presenter));
//   auto finish = std::make_shared<LevelFinishAnalyticEvent>(LevelAnalyticsParameters::LevelFinish(presenter, "win"));
#include <string>

#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/level_event_parameters.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"

namespace game {

class ILevelPresenter;
class SelectableItem;

class LevelAnalyticsParameters {
 public:
  static LevelIdentityParameters Identity(const ILevelPresenter& presenter);
  static LevelSearchParameters Search(const ILevelPresenter& presenter);

  // x and y are the tap in picture coordinates.
  static FindItemParameters FindItem(const ILevelPresenter& presenter, const SelectableItem& item, float x, float y);
  static MissClickParameters MissClick(const ILevelPresenter& presenter, float x, float y, float penalty);
  // coordinates: the camera borders' picture coordinates text ("x/y").
  static ZoomUseParameters ZoomUse(const ILevelPresenter& presenter, std::string coordinates);

  static LevelFinishParameters LevelFinish(const ILevelPresenter& presenter, std::string result);
  // With the progress (whole percent) measured earlier: a level whose picture is already gone reads
  // 0 from its presenter.
  static LevelFinishParameters LevelFinish(const ILevelPresenter& presenter, std::string result, float progress);
};

}  // namespace game
