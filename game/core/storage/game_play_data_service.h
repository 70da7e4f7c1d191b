#pragma once
// The storage facade: single-key values, the game document, and Save.
#include <memory>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "platform/di/container.h"

namespace game {

class GamePlayDataService {
 public:
  using Inject = platform::di::Deps<game::GameFastData, game::GamePlayData>;
  GamePlayDataService(std::shared_ptr<game::GameFastData> gameFastData,
                      std::shared_ptr<game::GamePlayData> gamePlayData);

  const std::shared_ptr<game::GameFastData>& GameFastData() const { return _gameFastData; }
  const std::shared_ptr<game::GamePlayData>& GamePlayData() const { return _gamePlayData; }
  void Save() { _gamePlayData->Save(); }

 private:
  std::shared_ptr<game::GameFastData> _gameFastData;
  std::shared_ptr<game::GamePlayData> _gamePlayData;
};

}  // namespace game
