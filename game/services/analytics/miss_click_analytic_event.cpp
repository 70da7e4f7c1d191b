/*
 * Records one missed tap together with the level's state at that moment. The event is a snapshot,
 * so whether the tap is already counted in "missclicks", or its block already running, depends on
 * the caller updating the selection logic before constructing it.
 */
#include "game/services/analytics/miss_click_analytic_event.h"

#include "game/level/play/level_analytics_fields.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"

namespace game {

MissClickAnalyticEvent::MissClickAnalyticEvent(const ILevelPresenter& presenter, float x, float y, float penalty) {
  const game::LevelModel& model = presenter.LevelModel();
  const game::LevelSelection& selection = presenter.LevelSelection();
  _parameters.Add("time", presenter.LevelStatistics().FoundItemTime);
  _parameters.Add("remaining_items_count", LevelAnalyticsFields::RemainingItemsCount(presenter));
  _parameters.Add("remaining_items_ids", LevelAnalyticsFields::RemainingItemsIds(presenter));
  _parameters.Add("coordinates", LevelAnalyticsFields::Coordinates(x, y));
  _parameters.Add("level_name", model.Name());
  _parameters.Add("level_number", model.Number());
  _parameters.Add("level_type", model.Type());
  _parameters.Add("missclicks", selection.TouchMissClickLogic().MissClicksCount());
  // The flag is sent as the number 1 or 0, not as a boolean.
  _parameters.Add("block_click", selection.TouchBlockLogic().IsBlocked() ? 1 : 0);
  // This is the charge passed in for this tap; the finish and zoom events put the level
  // statistics' PenaltyTime under the same key.
  _parameters.Add("penalty_time", penalty);
  _parameters.Add("game_mode", model.GameMode());
}

}  // namespace game
