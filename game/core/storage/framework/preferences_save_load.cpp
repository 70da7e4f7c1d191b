/*
 * Reads a document's text for the PreferencesSaveLoad template and holds its log lines. Every way
 * a present text can fail ends in the same place: one error line, one backup copy and an empty
 * result.
 */
#include "game/core/storage/framework/preferences_save_load.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game::storage::detail {

std::optional<DatabaseMap> ReadDocument(platform::storage::IPreferenceStore& store, const std::string& dataName,
                                        const std::string& backupKey) {
  // An absent key is an ordinary new start, so it leaves before the error line and the backup.
  if (!store.HasKey(dataName)) return std::nullopt;
  const std::string text = store.GetString(dataName);
  std::string reason;
  try {
    const StoredValue value = JsonSerializator::DeserializeObjectJson(text);
    // The kind is tested before the cast, since a cast that falls back to the empty map would hide
    // the bad text and skip the backup.
    if (AsObjectTree(value)) return CastExtensions::CastObject<DatabaseMap>(value, DatabaseMap{});
    reason = IsNothing(value) ? "it holds no value" : "it is not a JSON object but " + StoredTypeName(value);
  } catch (const platform::FormatException& e) {
    reason = e.what();
  }
  platform::Log::Error(platform::Format(
      "[StorageSystem>PreferencesSaveLoad] Cannot read the document {0} ({1}); its text is kept under {2} and a new "
      "save starts",
      dataName, reason, backupKey));
  // Replaces any earlier copy under the backup key; the document's own key is left as it was.
  store.SetString(backupKey, text);
  return std::nullopt;
}

void LogCreateNewSave() { platform::Log::Info("[StorageSystem>PreferencesSaveLoad] Create new save"); }

void LogLoaded(const std::string& dataName) {
  platform::Log::Info("[StorageSystem>PreferencesSaveLoad] Load storage from pref: " + dataName);
}

void LogSaved() { platform::Log::Info("[StorageSystem>PreferencesSaveLoad] Save storage to pref"); }

}  // namespace game::storage::detail
