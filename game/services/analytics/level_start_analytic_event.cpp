/*
 * Copies the level's number, name, type and game mode into the event at construction, so the event
 * does not depend on the passed struct afterwards.
 */
#include "game/services/analytics/level_start_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

LevelStartAnalyticEvent::LevelStartAnalyticEvent(const LevelIdentityParameters& level) {
  _parameters.Add(EventParameters::LEVEL_NUMBER, level.Number);
  _parameters.Add(EventParameters::LEVEL_NAME, level.Name);
  _parameters.Add(EventParameters::LEVEL_TYPE, level.Type);
  _parameters.Add(EventParameters::GAME_MODE, level.GameMode);
}

}  // namespace game
