/*
 * Turns an item tap into a find and a miss into lost time. A find collects the item, then updates
 * the count, effects, analytics and statistics, and only then calls the collect service or raises
 * completion, so whoever reacts to those sees the finished numbers. A miss shows a cross and is
 * reported in either case, but costs time only while the timer allows penalties.
 */
#include "game/level/play/regular_level_gameplay.h"

#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_timer.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

RegularLevelGameplay::RegularLevelGameplay(std::shared_ptr<ICollectLevelItem> gameService,
                                           std::shared_ptr<MissClickSettings> missClickSettings,
                                           std::shared_ptr<CrossVFXService> crossVFXService,
                                           std::shared_ptr<RegularVSFXService> regularVSFXService,
                                           std::shared_ptr<IAdShowState> adSystem,
                                           std::shared_ptr<IDialogsShowState> viewDialogService,
                                           std::shared_ptr<IAnalyticsService> analyticsService)
    : LevelTapGameplay(std::move(gameService), std::move(missClickSettings), std::move(crossVFXService),
                       std::move(adSystem), std::move(viewDialogService), std::move(analyticsService)),
      _regularVSFXService(std::move(regularVSFXService)) {
  // Checks the members because the parameters were already moved from in the initializer list and
  // would read as null.
  ThrowIfAnyNull(_gameService, _missClickSettings, _crossVFXService, _regularVSFXService, _adSystem, _viewDialogService,
                 _analyticsService);
}

RegularLevelGameplay& RegularLevelGameplay::Initialize(std::shared_ptr<LevelRegularPresenter> presenter) {
  Attach(std::move(presenter), "[RegularLevelGameplay] Initialize was called twice.");
  return *this;
}

void RegularLevelGameplay::OnItemSelected(SelectableItem& item, platform::Vector3 point) {
  // The comparison is strict: at 0.9 s the tap is dropped, at exactly 1.0 s it counts. It stands
  // before any change, so a dropped tap leaves no trace.
  if (_presenter->Timer().RemainingTime() < kMinimumTimeToFind) return;
  auto* levelItem = dynamic_cast<LevelItem*>(&item);
  if (!levelItem) {
    platform::Log::Warning("[RegularLevelGameplay] A selected item is not a LevelItem; the tap is ignored.");
    return;
  }
  // Without this a repeated tap would raise the found count twice for one item.
  if (levelItem->IsCollected()) return;
  // Keep the presenter alive through the handlers below, which may stop the level.
  std::shared_ptr<LevelRegularPresenter> presenter = _presenter;
  // Done before the count changes, so handlers of the count and the completion test below see the
  // item as found.
  levelItem->Collect();
  LevelRegularModel& model = presenter->Model();
  model.ItemsFounded().SetCurrentValue(model.ItemsFounded().CurrentValue() + 1);
  _regularVSFXService->PlayCollectRegular(*levelItem, model);
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<FindItemAnalyticEvent>(
                                   LevelAnalyticsParameters::FindItem(*presenter, *levelItem, at.x, at.y)),
                               true);
  // Cleared only after the event is sent, since analytics events read these counters and FindItem
  // is given the presenter that holds them.
  _statistics->FoundItemTime = 0;
  if (!presenter->IsCompleted()) {
    _gameService->CollectLevelItem();
    return;
  }
  // Kept as the last statement: a handler may dispose the level, so nothing is touched afterwards.
  OnCompleted.Raise();
}

void RegularLevelGameplay::OnMissClicked(platform::Vector3 point) {
  LevelTimer& timer = _presenter->Timer();
  const float scale = _presenter->GetCrossScale();
  if (timer.IsCanPenalty()) {
    // With a PenaltyTime of 5 the statistic grows by 5, the timer is asked to take 5 s, the cross
    // is labelled "-5" and analytics gets 5.
    const int penalty = _missClickSettings->PenaltyTime;
    _statistics->PenaltyTime += penalty;
    timer.Penalty(static_cast<float>(penalty));
    _crossVFXService->PlayCrossVFX(point, scale, platform::Format("-{0}", penalty));
    SendMissClick(point, static_cast<float>(penalty));
    return;
  }
  _crossVFXService->PlayCrossVFX(point, scale, "");
  SendMissClick(point, 0.0f);
}

}  // namespace game
