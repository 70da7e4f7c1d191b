#include "game/core/storage/game_fast_data.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"

namespace game {

GameFastData::GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store)
    : _store(ClassExtensions::ThrowIfNull(store, "store")) {}

bool GameFastData::GetBool(const std::string& key, bool fallback) const {
  if (!_store->HasKey(key)) return fallback;
  const std::string text = _store->GetString(key);
  if (text == "true") return true;
  if (text == "false") return false;
  platform::Log::Error("[StorageSystem] Stored value of '" + key + "' is not a truth value; using the default.");
  return fallback;
}

void GameFastData::SetBool(const std::string& key, bool value) {
  _store->SetString(key, value ? "true" : "false");
  _store->Save();
}

}  // namespace game
