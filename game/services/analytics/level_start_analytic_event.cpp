#include "game/services/analytics/level_start_analytic_event.h"

namespace game {

LevelStartAnalyticEvent::LevelStartAnalyticEvent(const LevelIdentityParameters& level) {
  _parameters.Add("level_number", level.Number);
  _parameters.Add("level_name", level.Name);
  _parameters.Add("level_type", level.Type);
  _parameters.Add("game_mode", level.GameMode);
}

}  // namespace game
