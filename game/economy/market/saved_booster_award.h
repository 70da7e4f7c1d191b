#pragma once
// SavedBoosterAward: adds a booster item of the market to its saved booster record (help-find or
// add-time), raising the record's OnChanged so what shows the stock follows. The document is saved
// by the grant that called it.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/market/i_booster_award.h"
#include "platform/di/deps.h"

namespace game {

class SavedBoosterAward final : public IBoosterAward {
 public:
  using Inject = platform::di::Deps<GamePlayDataService>;
  explicit SavedBoosterAward(std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void Award(const std::string& reason, const BoosterProduct& booster) override;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

}  // namespace game
