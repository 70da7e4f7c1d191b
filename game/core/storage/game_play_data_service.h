#pragma once
// GamePlayDataService: the storage facade every other subsystem reaches the saved data through.
//
//   auto lives = service->GamePlayData()->StorageData().Lives().GetData();
//   lives->SetLivesCount(lives->LivesCount() + 1);
//   service->Save();                                   // the whole document, "... Save storage to pref"
//   service->GameFastData()->SetIsNoAds(true);         // single keys write themselves
//
// Save is the only way the document reaches the store. It holds no start times of the run.
#include <memory>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "platform/di/deps.h"

namespace game {

class GamePlayDataService {
 public:
  using Inject = platform::di::Deps<game::GameFastData, game::GamePlayData>;
  GamePlayDataService(std::shared_ptr<game::GameFastData> gameFastData,
                      std::shared_ptr<game::GamePlayData> gamePlayData);

  const std::shared_ptr<game::GameFastData>& GameFastData() const { return _gameFastData; }
  const std::shared_ptr<game::GamePlayData>& GamePlayData() const { return _gamePlayData; }
  void Save() { _gamePlayData->SaveLoadData().Save(); }

 private:
  std::shared_ptr<game::GameFastData> _gameFastData;
  std::shared_ptr<game::GamePlayData> _gamePlayData;
};

}  // namespace game
