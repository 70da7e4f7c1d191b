#include "game/services/rate_us/rate_us_manager.h"

#include "game/core/class_extensions.h"

namespace game {

RateUsManager::RateUsManager(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                             std::shared_ptr<INTPService> ntpService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _ntpService(ClassExtensions::ThrowIfNull(ntpService)) {}

bool RateUsManager::IsRateUs() const {
  const auto& fast = *_gamePlayDataService->GameFastData();
  if (!_isNeedToShowRateUsDialog || fast.LevelCompletedCount() <= 0 || fast.IsGameRated() ||
      fast.RateUsShowCount() > kMaxShowCount) {
    return false;
  }
  // Both sides as single floats, as the stamp is stored.
  const auto now = static_cast<float>(_ntpService->UtcNow().SecondsSinceEpoch());
  return now - fast.RateUsTimeStamp() > kSecondsBetweenShows;
}

}  // namespace game
