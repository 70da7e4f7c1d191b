#include "game/services/analytics/hint_use_analytics_event.h"

namespace game {

HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, const HintUseParameters& parameters)
    : HintUseAnalyticsEvent(std::move(hintName), std::optional<HintTarget>{}, parameters) {}

HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, HintTarget target, const HintUseParameters& parameters)
    : HintUseAnalyticsEvent(std::move(hintName), std::optional<HintTarget>{std::move(target)}, parameters) {}

HintUseAnalyticsEvent::HintUseAnalyticsEvent(std::string hintName, std::optional<HintTarget> target,
                                             const HintUseParameters& parameters) {
  _parameters.Add("hint_name", std::move(hintName));
  _parameters.Add("time", parameters.Search.Time);
  _parameters.Add("remaining_items_count", parameters.Search.RemainingItemsCount);
  _parameters.Add("remaining_items_ids", parameters.Search.RemainingItemsIds);
  _parameters.Add("level_name", parameters.Level.Name);
  _parameters.Add("level_number", parameters.Level.Number);
  _parameters.Add("level_type", parameters.Level.Type);
  if (target) {
    _parameters.Add("item_id", std::move(target->ItemId));
    _parameters.Add("coordinates", std::move(target->Coordinates));
  }
  _parameters.Add("missclicks", parameters.Search.MissClicks);
  _parameters.Add("penalty_time", parameters.PenaltyTime);
  _parameters.Add("block_count", parameters.BlockCount);
  _parameters.Add("game_mode", parameters.Level.GameMode);
}

}  // namespace game
