/*
 * Copies a finished level's facts into the parameter map at construction, so later changes to the
 * passed struct do not reach the event. Parameters() and GetEvent() both return copies of that
 * map, so a stored record and a sent event start from the same values.
 */
#include "game/services/analytics/level_finish_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

LevelFinishAnalyticEvent::LevelFinishAnalyticEvent(const LevelFinishParameters& parameters) {
  _parameters.Add(EventParameters::LEVEL_NUMBER, parameters.Level.Number);
  _parameters.Add(EventParameters::LEVEL_NAME, parameters.Level.Name);
  _parameters.Add(EventParameters::LEVEL_TYPE, parameters.Level.Type);
  _parameters.Add(EventParameters::RESULT, parameters.Result);
  _parameters.Add(EventParameters::TIME, parameters.Time);
  // A level without a countdown reports the text "0", not the number: readers of the data tell the
  // two kinds apart by it.
  if (parameters.TimeLimit) {
    // The test asks whether a limit exists, not whether it is nonzero: a limit of 0.0f still goes
    // out as a number.
    _parameters.Add(EventParameters::TIME_LIMIT, *parameters.TimeLimit);
  } else {
    _parameters.Add(EventParameters::TIME_LIMIT, std::string("0"));
  }
  _parameters.Add(EventParameters::PROGRESS, parameters.Progress);
  _parameters.Add(EventParameters::HINT_SHOW_USE, parameters.HintShowUse);
  _parameters.Add(EventParameters::HINT_TIME_USE, parameters.HintTimeUse);
  _parameters.Add(EventParameters::MISSCLICKS, parameters.MissClicks);
  _parameters.Add(EventParameters::PENALTY_TIME, parameters.PenaltyTime);
  _parameters.Add(EventParameters::BLOCK_COUNT, parameters.BlockCount);
  _parameters.Add(EventParameters::GAME_MODE, parameters.Level.GameMode);
}

}  // namespace game
