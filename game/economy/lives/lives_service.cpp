#include "game/economy/lives/lives_service.h"

#include <memory>

#include "game/core/class_extensions.h"
#include "game/economy/lives/life_flow_analytics_event.h"
#include "platform/base/exceptions.h"

namespace game {

namespace {

template <typename R>
std::shared_ptr<R> RequireRecord(std::shared_ptr<R> record, const char* key) {
  // The document's loader fills every missing record before any service is made, so a null here means
  // the services were built in the wrong order.
  if (!record) {
    throw platform::InvalidOperationException(std::string("LivesService: the saved record \"") + key +
                                              "\" is missing; GamePlayData must be built first");
  }
  return record;
}

}  // namespace

LivesService::LivesService(std::shared_ptr<LivesSettings> livesSettings,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<IAnalyticsService> analyticsService)
    : _livesSettings(ClassExtensions::ThrowIfNull(livesSettings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  // A lives record lost since the load (a slot emptied by hand, a bad reload) is put back full.
  if (!storage.Lives().GetData()) {
    storage.Lives().SetData(std::make_shared<storage::LifesData>(_livesSettings->AddLivesCountOnStart, 0.0f));
    _gamePlayDataService->Save();
  }
  _livesData = RequireRecord(storage.Lives().GetData(), "player_lifes");
  _infinityLivesData = RequireRecord(storage.InfinityLivesBonus().GetData(), "player_bonus_infinity_lifes");
}

void LivesService::IncreaseLives(const std::string& reason) {
  if (IsInfiniteLives() || IsLivesFull()) return;
  ChangeLives(LivesCount() + 1, 1, reason);
}

void LivesService::DecreaseLives(const std::string& reason) {
  if (IsInfiniteLives() || LivesCount() <= 0) return;
  ChangeLives(LivesCount() - 1, -1, reason);
}

void LivesService::RestoreLives(const std::string& reason) {
  // Infinite lives are not consulted, which lets UseInfiniteLives refill after adding its time.
  // With a maximum of 5 and 2 lives left, added is 3 and so is the reported value; a count already
  // above the maximum gives a negative number and is not lowered.
  const int32_t added = MaxLives() - LivesCount();
  if (added <= 0) return;
  ChangeLives(MaxLives(), added, reason);
}

void LivesService::ChangeLives(int32_t newCount, int32_t value, const std::string& reason) {
  // Handlers run inside this call and may change lives again; value comes from the caller, so the
  // event still reports this change alone.
  _livesData->SetLivesCount(newCount);
  _gamePlayDataService->Save();
  _analyticsService->SendEvent(std::make_shared<LifeFlowAnalyticsEvent>(value, reason), true);
}

}  // namespace game
