/*
 * Gathers analytics parameters from a presenter's model, statistics, selection logics and, where
 * it has one, timer. Identity and Search build the blocks that the larger parameter sets embed, so
 * events of one level describe it in the same way. Nothing is cached: counters are read during the
 * call, so a caller has to build the parameters while the presenter still holds the state it wants
 * reported.
 */
#include "game/level/play/level_analytics_parameters.h"

#include <utility>

#include "game/core/utils/level_extensions.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_analytics_fields.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/play/level_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_timer.h"

namespace game {

LevelIdentityParameters LevelAnalyticsParameters::Identity(const ILevelPresenter& presenter) {
  const game::LevelModel& model = presenter.LevelModel();
  return {.Number = model.Number(), .Name = model.Name(), .Type = model.Type(), .GameMode = model.GameMode()};
}

// The count and the id list come from two separate queries of the presenter, with nothing in
// between that collects an item, so they describe the same moment.
LevelSearchParameters LevelAnalyticsParameters::Search(const ILevelPresenter& presenter) {
  return {.Time = presenter.LevelStatistics().FoundItemTime,
          .RemainingItemsCount = LevelAnalyticsFields::RemainingItemsCount(presenter),
          .RemainingItemsIds = LevelAnalyticsFields::RemainingItemsIds(presenter),
          .MissClicks = presenter.LevelSelection().TouchMissClickLogic().MissClicksCount()};
}

// PenaltyTime here is the value kept in the level's statistics, unlike in MissClick, where the
// caller passes the penalty.
FindItemParameters LevelAnalyticsParameters::FindItem(const ILevelPresenter& presenter, const SelectableItem& item,
                                                      float x, float y) {
  return {.Level = Identity(presenter),
          .Search = Search(presenter),
          .ItemId = item.id,
          .Coordinates = LevelAnalyticsFields::Coordinates(x, y),
          .PenaltyTime = presenter.LevelStatistics().PenaltyTime,
          .BlockCount = presenter.LevelSelection().TouchSelectionLogic().BlockCount()};
}

// Reports whether touches are blocked at this moment, not the BlockCount that the other events
// carry. A caller that changes the block state or the miss counter must therefore mind whether it
// does so before or after this call.
MissClickParameters LevelAnalyticsParameters::MissClick(const ILevelPresenter& presenter, float x, float y,
                                                        float penalty) {
  return {.Level = Identity(presenter),
          .Search = Search(presenter),
          .Coordinates = LevelAnalyticsFields::Coordinates(x, y),
          .IsBlockClick = presenter.LevelSelection().TouchBlockLogic().IsBlocked(),
          .PenaltyTime = penalty};
}

ZoomUseParameters LevelAnalyticsParameters::ZoomUse(const ILevelPresenter& presenter, std::string coordinates) {
  return {.Level = Identity(presenter),
          .Search = Search(presenter),
          .Coordinates = std::move(coordinates),
          .PenaltyTime = presenter.LevelStatistics().PenaltyTime,
          .BlockCount = presenter.LevelSelection().TouchSelectionLogic().BlockCount()};
}

// Measures the progress now, so it suits a level whose picture still exists; otherwise call the
// overload below with a progress taken earlier.
LevelFinishParameters LevelAnalyticsParameters::LevelFinish(const ILevelPresenter& presenter, std::string result) {
  return LevelFinish(presenter, std::move(result), LevelExtensions::GetProgress(presenter));
}

LevelFinishParameters LevelAnalyticsParameters::LevelFinish(const ILevelPresenter& presenter, std::string result,
                                                            float progress) {
  const game::LevelSelection& selection = presenter.LevelSelection();
  const game::LevelStatistics& statistics = presenter.LevelStatistics();
  LevelFinishParameters parameters{.Level = Identity(presenter),
                                   .Result = std::move(result),
                                   .Time = statistics.GameplayTimeOnLevel,
                                   .TimeLimit = std::nullopt,
                                   .Progress = progress,
                                   .HintShowUse = statistics.HintShowUseOnLevel,
                                   .HintTimeUse = statistics.HintTimeUseOnLevel,
                                   .MissClicks = selection.TouchMissClickLogic().MissClicksCount(),
                                   .PenaltyTime = statistics.PenaltyTime,
                                   .BlockCount = selection.TouchSelectionLogic().BlockCount()};
  // ILevelPresenter and IUseTimer are sibling interfaces, so only a runtime cast can get from one
  // to the other. It gives null for a presenter without a countdown, and TimeLimit then stays
  // empty, which is distinct from a limit of 0.
  if (const auto* timed = dynamic_cast<const IUseTimer*>(&presenter)) {
    parameters.TimeLimit = timed->Timer().EstimatedTime();
  }
  return parameters;
}

}  // namespace game
