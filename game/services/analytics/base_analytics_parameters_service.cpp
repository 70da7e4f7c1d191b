/*
 * Copies an event's parameters and writes the player's current balances, progress and test groups
 * into the copy. The values are read during the call, so an event stamped before queueing keeps
 * the state of that moment however long it waits.
 */
#include "game/services/analytics/base_analytics_parameters_service.h"

#include <cstdint>

#include "game/core/class_extensions.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

namespace {
// A record that is absent from the save counts as a balance of 0.
template <typename Record>
int32_t ItemsCount(const std::shared_ptr<Record>& record) {
  return record ? record->ItemsCount() : 0;
}
}  // namespace

BaseAnalyticsParametersService::BaseAnalyticsParametersService(
    std::shared_ptr<GamePlayDataService> gamePlayDataService,
    std::shared_ptr<IRegularLevelProgress> regularLevelProgressionService,
    std::shared_ptr<IABTestsGroups> abTestsService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _regularLevelProgressionService(ClassExtensions::ThrowIfNull(regularLevelProgressionService)),
      _abTestsService(std::move(abTestsService)) {}

AnalyticParameters BaseAnalyticsParametersService::ApplyBaseParameters(
    const std::shared_ptr<IAnalyticEvent>& analyticEvent) {
  ClassExtensions::ThrowIfNull(analyticEvent);
  auto parameters = analyticEvent->Parameters();
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  const auto& fastData = _gamePlayDataService->GameFastData();
  const auto lives = storage.Lives().GetData();

  // Set is used throughout because Add refuses a key that is already present, and an event may
  // bring one of these itself.
  parameters.Set(EventParameters::HINT_SHOW_BALANCE, ItemsCount(storage.HelpFindBooster().GetData()));
  parameters.Set(EventParameters::HINT_TIME_BALANCE, ItemsCount(storage.AddTimeBooster().GetData()));
  parameters.Set(EventParameters::LIFE_BALANCE, lives ? lives->LivesCount() : int32_t{0});
  parameters.Set(EventParameters::PLAYTIME, fastData->PlayTime());
  parameters.Set(EventParameters::LEVEL_COUNT, fastData->LevelCompletedCount());
  parameters.Set(EventParameters::CHARACTER_PROGRESS, _regularLevelProgressionService->GetProgressPercent());
  // Converted to the number 1 or 0; a bool would be stored as the variant's bool and appear as
  // True or False in text.
  parameters.Set(EventParameters::AVAILABLE_PROGRESS, int32_t{_regularLevelProgressionService->IsHasProgress() ? 1 : 0});
  parameters.Set(EventParameters::AB_GROUP, _abTestsService ? _abTestsService->GetABTests() : std::string());
  return parameters;
}

}  // namespace game
