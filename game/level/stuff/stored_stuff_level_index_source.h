#pragma once
// StoredStuffLevelIndexSource: the stand-in index source until the hidden-stuff tab's room model
// takes over: the first level whose slot in the saved hidden-stuff record ("player_stuff") is still
// 0, or -1 when every slot is done or the record is missing or empty.
//
//   auto source = std::make_shared<StoredStuffLevelIndexSource>(gamePlayDataService);
//   int32_t index = source->GetCurrentLevelIndex();   // 0 on a fresh save
//
// The record is read on every call, so a finished level moves the answer on at once. Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "platform/di/deps.h"

namespace game {

class StoredStuffLevelIndexSource final : public IStuffLevelIndexSource {
 public:
  using Inject = platform::di::Deps<GamePlayDataService>;
  // ArgumentNullException "gamePlayDataService".
  explicit StoredStuffLevelIndexSource(std::shared_ptr<GamePlayDataService> gamePlayDataService);

  int32_t GetCurrentLevelIndex() const override;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

}  // namespace game
