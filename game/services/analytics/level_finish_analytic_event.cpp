/*
 * Takes a snapshot of a level's outcome into the event's parameter map. The shorter constructor
 * measures the progress and delegates to the longer one, which does all the filling, so both forms
 * report the same keys. Nothing refers back to the presenter afterwards.
 */
#include "game/services/analytics/level_finish_analytic_event.h"

#include "game/core/utils/level_extensions.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_timer.h"

namespace game {

// The progress is read from the presenter before the other constructor's body runs, so the level's
// picture must still exist here; callers that measured it earlier use the other overload.
LevelFinishAnalyticEvent::LevelFinishAnalyticEvent(const ILevelPresenter& presenter, std::string result)
    : LevelFinishAnalyticEvent(presenter, std::move(result), LevelExtensions::GetProgress(presenter)) {}

LevelFinishAnalyticEvent::LevelFinishAnalyticEvent(const ILevelPresenter& presenter, std::string result,
                                                   float progress) {
  const game::LevelModel& model = presenter.LevelModel();
  const game::LevelSelection& selection = presenter.LevelSelection();
  const game::LevelStatistics& statistics = presenter.LevelStatistics();
  _parameters.Add("level_number", model.Number());
  _parameters.Add("level_name", model.Name());
  _parameters.Add("level_type", model.Type());
  _parameters.Add("result", std::move(result));
  // This is the play time on the level, whereas the miss-click and zoom events fill the same key
  // from FoundItemTime.
  _parameters.Add("time", statistics.GameplayTimeOnLevel);
  // A level without a countdown reports the text "0", not the number: readers of the data tell the
  // two kinds apart by it.
  if (const auto* timed = dynamic_cast<const IUseTimer*>(&presenter)) {
    _parameters.Add("time_limit", timed->Timer().EstimatedTime());
  } else {
    _parameters.Add("time_limit", std::string("0"));
  }
  _parameters.Add("progress", progress);
  _parameters.Add("hint_show_use", statistics.HintShowUseOnLevel);
  _parameters.Add("hint_time_use", statistics.HintTimeUseOnLevel);
  _parameters.Add("missclicks", selection.TouchMissClickLogic().MissClicksCount());
  _parameters.Add("penalty_time", statistics.PenaltyTime);
  _parameters.Add("block_count", selection.TouchSelectionLogic().BlockCount());
  _parameters.Add("game_mode", model.GameMode());
}

}  // namespace game
