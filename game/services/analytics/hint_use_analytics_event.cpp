/*
 * Builds the hint_use parameters once, at construction; Parameters() then returns copies of them.
 * Both public constructors delegate to the private one, so the entries and the order they are
 * added in are decided in a single place.
 */
#include "game/services/analytics/hint_use_analytics_event.h"

#include "game/services/analytics/events/event_parameters.h"

namespace game {

HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, const HintUseParameters& parameters)
    : HintUseAnalyticsEvent(std::move(hintName), std::optional<HintTarget>{}, parameters) {}

// The wrapping in std::optional selects the private constructor; a bare HintTarget would match
// this same constructor again.
HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, HintTarget target, const HintUseParameters& parameters)
    : HintUseAnalyticsEvent(std::move(hintName), std::optional<HintTarget>{std::move(target)}, parameters) {}

HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, std::optional<HintTarget> target,
                                             const HintUseParameters& parameters) {
  _parameters.Add(EventParameters::HINT_NAME, std::move(hintName));
  _parameters.Add(EventParameters::TIME, parameters.Search.Time);
  _parameters.Add(EventParameters::REMAINING_ITEMS_COUNT, parameters.Search.RemainingItemsCount);
  _parameters.Add(EventParameters::REMAINING_ITEMS_IDS, parameters.Search.RemainingItemsIds);
  _parameters.Add(EventParameters::LEVEL_NAME, parameters.Level.Name);
  _parameters.Add(EventParameters::LEVEL_NUMBER, parameters.Level.Number);
  _parameters.Add(EventParameters::LEVEL_TYPE, parameters.Level.Type);
  // The target decides this, not the hint's name. Without one both keys are left out rather than
  // sent empty: 11 entries are added, 13 with a target.
  if (target) {
    _parameters.Add(EventParameters::ITEM_ID, std::move(target->ItemId));
    _parameters.Add(EventParameters::COORDINATES, std::move(target->Coordinates));
  }
  _parameters.Add(EventParameters::MISSCLICKS, parameters.Search.MissClicks);
  _parameters.Add(EventParameters::PENALTY_TIME, parameters.PenaltyTime);
  _parameters.Add(EventParameters::BLOCK_COUNT, parameters.BlockCount);
  _parameters.Add(EventParameters::GAME_MODE, parameters.Level.GameMode);
}

}  // namespace game
