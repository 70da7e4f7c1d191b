/*
 * Captures the level's state when a camera zoom is reported: items left, level identity and the
 * penalties so far. All of it is copied during construction, so the event can wait in a queue
 * while the level moves on.
 */
#include "game/services/analytics/zoom_use_analytic_event.h"

#include "game/level/play/level_analytics_fields.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"

namespace game {

ZoomUseAnalyticEvent::ZoomUseAnalyticEvent(const ILevelPresenter& presenter, const std::string& coordinates) {
  const game::LevelModel& model = presenter.LevelModel();
  const game::LevelSelection& selection = presenter.LevelSelection();
  const game::LevelStatistics& statistics = presenter.LevelStatistics();
  _parameters.Add("time", statistics.FoundItemTime);
  _parameters.Add("remaining_items_count", LevelAnalyticsFields::RemainingItemsCount(presenter));
  _parameters.Add("remaining_items_ids", LevelAnalyticsFields::RemainingItemsIds(presenter));
  _parameters.Add("level_name", model.Name());
  _parameters.Add("level_number", model.Number());
  _parameters.Add("level_type", model.Type());
  // The text arrives already formatted and is stored unchanged, unlike the miss-click event, which
  // formats its own x and y.
  _parameters.Add("coordinates", coordinates);
  _parameters.Add("missclicks", selection.TouchMissClickLogic().MissClicksCount());
  // Taken from the level statistics, not from a single charge as in the miss-click event.
  _parameters.Add("penalty_time", statistics.PenaltyTime);
  _parameters.Add("block_count", selection.TouchSelectionLogic().BlockCount());
  _parameters.Add("game_mode", model.GameMode());
}

}  // namespace game
