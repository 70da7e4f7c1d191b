/*
 * Adds one star to the record inside the saved document, and writes the document out only on
 * request.
 */
#include "game/level/progression/stars_manager.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"

namespace game {

StarsManager::StarsManager(std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

void StarsManager::IncreaseStars(std::string_view, bool save) {
  const auto stars = _gamePlayDataService->GamePlayData()->StorageData().Stars().GetData();
  if (!stars) {
    platform::Log::Error("[StarsManager] The saved document has no stars record; the star is not added");
    return;
  }
  // The record is changed in place; without the save below, the new count waits for the caller's
  // next save.
  stars->SetStarsCount(stars->StarsCount() + 1);
  if (save) _gamePlayDataService->Save();
}

}  // namespace game
