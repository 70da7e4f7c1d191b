#include "game/services/analytics/miss_click_analytic_event.h"

namespace game {

MissClickAnalyticEvent::MissClickAnalyticEvent(const MissClickParameters& parameters) {
  _parameters.Add("time", parameters.Search.Time);
  _parameters.Add("remaining_items_count", parameters.Search.RemainingItemsCount);
  _parameters.Add("remaining_items_ids", parameters.Search.RemainingItemsIds);
  _parameters.Add("coordinates", parameters.Coordinates);
  _parameters.Add("level_name", parameters.Level.Name);
  _parameters.Add("level_number", parameters.Level.Number);
  _parameters.Add("level_type", parameters.Level.Type);
  _parameters.Add("missclicks", parameters.Search.MissClicks);
  _parameters.Add("block_click", parameters.IsBlockClick ? 1 : 0);
  _parameters.Add("penalty_time", parameters.PenaltyTime);
  _parameters.Add("game_mode", parameters.Level.GameMode);
}

}  // namespace game
