#include "game/economy/bonus/bonus_manager.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"

namespace game {

BonusManager::BonusManager(std::shared_ptr<LivesService> livesService,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

void BonusManager::Award(const std::string& reason, const BonusProduct& bonus) {
  // Exactly the infinite-lives payload: a kind derived from it would be a bonus this code cannot grant.
  if (!bonus.Data || typeid(*bonus.Data) != typeid(InfinityLivesData)) {
    throw platform::ArgumentNullException("BonusProduct.Data");
  }
  UseInfiniteLives(reason, static_cast<float>(bonus.EstimatedTime));
}

void BonusManager::UseInfiniteLives(const std::string& reason, float seconds) {
  auto record = _gamePlayDataService->GamePlayData()->StorageData().InfinityLivesBonus().GetData();
  // The document's loader fills every missing record before any service is made.
  if (!record) {
    throw platform::InvalidOperationException(
        "BonusManager: the saved record \"player_bonus_infinity_lifes\" is missing; GamePlayData must be built first");
  }
  record->useCount += 1;
  record->remainingTime += seconds;
  _livesService->RestoreLives(reason);
}

}  // namespace game
