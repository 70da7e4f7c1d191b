#include "game/core/storage/game_play_data.h"

#include "game/core/class_extensions.h"

namespace game {

GamePlayData::GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store)
    : _store(ClassExtensions::ThrowIfNull(store, "store")) {}

void GamePlayData::Save() { _store->Save(); }

}  // namespace game
