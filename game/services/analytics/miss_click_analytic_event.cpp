/*
 * Flattens the level's identity, the state of the search and the facts of one tap into a single
 * parameter map at construction.
 */
#include "game/services/analytics/miss_click_analytic_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

MissClickAnalyticEvent::MissClickAnalyticEvent(const MissClickParameters& parameters) {
  _parameters.Add(EventParameters::TIME, parameters.Search.Time);
  _parameters.Add(EventParameters::REMAINING_ITEMS_COUNT, parameters.Search.RemainingItemsCount);
  _parameters.Add(EventParameters::REMAINING_ITEMS_IDS, parameters.Search.RemainingItemsIds);
  _parameters.Add(EventParameters::COORDINATES, parameters.Coordinates);
  _parameters.Add(EventParameters::LEVEL_NAME, parameters.Level.Name);
  _parameters.Add(EventParameters::LEVEL_NUMBER, parameters.Level.Number);
  _parameters.Add(EventParameters::LEVEL_TYPE, parameters.Level.Type);
  _parameters.Add(EventParameters::MISSCLICKS, parameters.Search.MissClicks);
  // Sent as the number 1 or 0 instead of a bool, so summing the values counts the taps flagged as
  // block clicks.
  _parameters.Add(EventParameters::BLOCK_CLICK, parameters.IsBlockClick ? 1 : 0);
  _parameters.Add(EventParameters::PENALTY_TIME, parameters.PenaltyTime);
  _parameters.Add(EventParameters::GAME_MODE, parameters.Level.GameMode);
}

}  // namespace game
