/*
 * Applies the extra time to the level first, then books the cost and reports it. The record, the
 * level statistics and the save are updated in one pass, and OnUsed comes last, so its listeners
 * find the stock already reduced and the save already requested.
 */
#include "game/level/boosters/add_time_booster_service.h"

#include "game/core/class_extensions.h"
#include "game/level/boosters/booster_hint_parameters.h"
#include "game/level/play/level_timer.h"
#include "platform/base/format.h"

namespace game {

// _records is built from the members, which works because the header declares it after them.
AddTimeBoosterService::AddTimeBoosterService(std::shared_ptr<BoostersSettings> settings,
                                             std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                             std::shared_ptr<IFloatingUIService> floatingUIService,
                                             std::shared_ptr<IAnalyticsService> analyticsService)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _floatingUIService(ClassExtensions::ThrowIfNull(floatingUIService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _records(_gamePlayDataService, _settings) {}

void AddTimeBoosterService::Use(LevelRegularPresenter* presenter) {
  if (!presenter) return;
  // One value feeds both the timer and the floating text, so the player sees exactly what was
  // added.
  const int32_t seconds = _settings->AddTimeBoosterSettings.AddTime;
  presenter->Timer().Benefit(static_cast<float>(seconds));
  _floatingUIService->PlayBenefitTextVFX(platform::Format("+{0}", seconds));
  auto record = _records.AddTime();
  ++record->useCount;
  // The stock is not tested here; the caller must have checked that it is not empty.
  record->SetItemsCount(record->ItemsCount() - 1);
  presenter->LevelStatistics().HintTimeUseOnLevel += 1;
  _gamePlayDataService->Save();
  _analyticsService->SendEvent(std::make_shared<HintUseAnalyticsEvent>("add_time", BoosterHintParameters(*presenter)), true);
  OnUsed.Raise();
}

}  // namespace game
