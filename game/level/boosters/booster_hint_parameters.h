/*
 * Gathers level identity, search data, penalty time and block count in one place, so every booster
 * that calls it reports the same set.
 */
#pragma once
// The "hint_use" parameters of a booster used in a running level.
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"
#include "game/services/analytics/hint_use_analytics_event.h"

namespace game {

// Values are read at the call, so call it when the event is sent. The designated initializers must
// follow the declaration order of HintUseParameters.
inline HintUseParameters BoosterHintParameters(const ILevelPresenter& presenter) {
  return {.Level = LevelAnalyticsParameters::Identity(presenter),
          .Search = LevelAnalyticsParameters::Search(presenter),
          .PenaltyTime = presenter.LevelStatistics().PenaltyTime,
          .BlockCount = presenter.LevelSelection().TouchSelectionLogic().BlockCount()};
}

}  // namespace game
