#pragma once
// BonusManager: grants the infinite-lives bonus, the one bonus the market sells.
//
//   bonusManager->Award(LivesReasons::IAP, bonus);            // the market's grant of a bonus item
//   bonusManager->UseInfiniteLives(LivesReasons::IAP, 300);   // five more minutes, lives refilled
//
// Rules:
// - Award grants a bonus item whose payload is exactly InfinityLivesData as UseInfiniteLives with the
//   item's EstimatedTime. Any other payload, or none, is a malformed catalogue: ArgumentNullException.
// - UseInfiniteLives adds one use and the seconds to the time already left (extended, not
//   replaced), then refills the lives with the same reason, which works while infinite lives run.
//   The bonus record is saved by that refill when it adds lives, else by the next save.
// Lifetime: owned by the container, made at its build. Main thread only.
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/bonus/bonus_product.h"
#include "game/economy/lives/lives_service.h"
#include "platform/di/deps.h"

namespace game {

class BonusManager {
 public:
  using Inject = platform::di::Deps<LivesService, GamePlayDataService>;
  // ArgumentNullException naming the missing collaborator's type.
  BonusManager(std::shared_ptr<LivesService> livesService, std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void Award(const std::string& reason, const BonusProduct& bonus);
  void UseInfiniteLives(const std::string& reason, float seconds);

 private:
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

}  // namespace game
