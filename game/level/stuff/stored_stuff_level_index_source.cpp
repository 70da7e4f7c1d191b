/*
 * Picks the next level by scanning the saved completion slots in order and returning the first one
 * still at zero.
 */
#include "game/level/stuff/stored_stuff_level_index_source.h"

#include "game/core/class_extensions.h"

namespace game {

StoredStuffLevelIndexSource::StoredStuffLevelIndexSource(std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService, "gamePlayDataService")) {}

int32_t StoredStuffLevelIndexSource::GetCurrentLevelIndex() const {
  std::shared_ptr<storage::StuffData> stuff = _gamePlayDataService->GamePlayData()->StorageData().Stuff().GetData();
  if (!stuff) return kNoLevel;
  // Gaps count: slots 1, 0, 1 give index 1, not 3.
  for (size_t i = 0; i < stuff->levelsCompleted.size(); ++i) {
    if (stuff->levelsCompleted[i] == 0) return static_cast<int32_t>(i);
  }
  return kNoLevel;
}

}  // namespace game
