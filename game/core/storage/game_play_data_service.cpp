/*
 * Holds the single keys and the game document together, refusing a null for either, so the
 * accessors and Save need no checks.
 */
#include "game/core/storage/game_play_data_service.h"

#include "game/core/class_extensions.h"

namespace game {

GamePlayDataService::GamePlayDataService(std::shared_ptr<game::GameFastData> gameFastData,
                                         std::shared_ptr<game::GamePlayData> gamePlayData)
    : _gameFastData(ClassExtensions::ThrowIfNull(gameFastData)),
      _gamePlayData(ClassExtensions::ThrowIfNull(gamePlayData)) {}

}  // namespace game
