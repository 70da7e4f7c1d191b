/*
 * Copies the level's identity and game mode into the event on construction, using the same four
 * keys as the finish event so that the two can be matched.
 */
#include "game/services/analytics/level_start_analytic_event.h"

#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_model.h"

namespace game {

LevelStartAnalyticEvent::LevelStartAnalyticEvent(const ILevelPresenter& presenter) {
  const game::LevelModel& model = presenter.LevelModel();
  _parameters.Add("level_number", model.Number());
  _parameters.Add("level_name", model.Name());
  _parameters.Add("level_type", model.Type());
  _parameters.Add("game_mode", model.GameMode());
}

}  // namespace game
