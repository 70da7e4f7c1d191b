#include "game/services/analytics/level_finish_analytic_event.h"

namespace game {

LevelFinishAnalyticEvent::LevelFinishAnalyticEvent(const LevelFinishParameters& parameters) {
  _parameters.Add("level_number", parameters.Level.Number);
  _parameters.Add("level_name", parameters.Level.Name);
  _parameters.Add("level_type", parameters.Level.Type);
  _parameters.Add("result", parameters.Result);
  _parameters.Add("time", parameters.Time);
  // A level without a countdown reports the text "0", not the number: readers of the data tell the
  // two kinds apart by it.
  if (parameters.TimeLimit) {
    _parameters.Add("time_limit", *parameters.TimeLimit);
  } else {
    _parameters.Add("time_limit", std::string("0"));
  }
  _parameters.Add("progress", parameters.Progress);
  _parameters.Add("hint_show_use", parameters.HintShowUse);
  _parameters.Add("hint_time_use", parameters.HintTimeUse);
  _parameters.Add("missclicks", parameters.MissClicks);
  _parameters.Add("penalty_time", parameters.PenaltyTime);
  _parameters.Add("block_count", parameters.BlockCount);
  _parameters.Add("game_mode", parameters.Level.GameMode);
}

}  // namespace game
