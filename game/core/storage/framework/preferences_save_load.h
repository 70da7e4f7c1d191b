#pragma once
// PreferencesSaveLoad<T>: a whole document (a Storage) loaded from one preference key and saved back
// as one JSON text.
//
//   PreferencesSaveLoad<GameStorage> saveLoad(prefs, "data", /*initLoad=*/true);   // loads now
//   saveLoad.GetStorage().Lives().GetData()->SetLivesCount(3);
//   saveLoad.Save();   // the whole map, indented, records tagged; logs "... Save storage to pref"
//
// Load:
// - Present and a JSON object: the members become the map (each record a tree, without its
//   "$type"), then the storage's Initialize runs. Logs "[StorageSystem>PreferencesSaveLoad] Load
//   storage from pref: <key>".
// - Absent: Initialize over an empty map, "[StorageSystem>PreferencesSaveLoad] Create new save",
//   then the load line. IsNewDocument() tells the owner to seed it.
// - Present but not JSON, or JSON that is not an object (an array, a number, null, an empty text):
//   logged at error level, the text is copied unchanged to "<key>_corrupt", and the load goes on as
//   for an absent key. Without this every start would stop at the same bad text for ever, and
//   overwriting it without a copy would lose the player's progress without trace.
// A later Load replaces the storage by a new one; slots of the old one keep pointing into the old
// map. GetStorage loads first when nothing is loaded. Main thread only; the store must outlive it.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/core/class_extensions.h"
#include "game/core/storage/framework/input_output.h"
#include "game/core/storage/framework/storage.h"
#include "platform/storage/preference_store.h"

namespace game::storage {

namespace detail {
// The stored document as a map; std::nullopt when the key is absent, or when its text cannot be read
// as a document (then logged and backed up as described above).
std::optional<DatabaseMap> ReadDocument(platform::storage::IPreferenceStore& store, const std::string& dataName,
                                        const std::string& backupKey);
void LogCreateNewSave();
void LogLoaded(const std::string& dataName);
void LogSaved();
}  // namespace detail

template <typename T>
class PreferencesSaveLoad final : public ISaveLoad<T> {
 public:
  static constexpr const char* kBackupSuffix = "_corrupt";

  PreferencesSaveLoad(std::shared_ptr<platform::storage::IPreferenceStore> store, std::string dataName, bool initLoad)
      : _store(std::move(store)), _dataName(std::move(dataName)) {
    ClassExtensions::ThrowIfNull(_store);
    if (initLoad) Load();
  }

  void Load() override {
    _activeStorage = std::make_unique<T>();
    std::optional<DatabaseMap> map = detail::ReadDocument(*_store, _dataName, BackupKey());
    _isNewDocument = !map.has_value();
    if (map) {
      _activeStorage->Database().SetData(std::move(*map));
      _activeStorage->Initialize();
    } else {
      _activeStorage->Initialize();
      detail::LogCreateNewSave();
    }
    detail::LogLoaded(_dataName);
  }

  void Save() override {
    InputOutput::PreferenceSet(*_store, _dataName, GetStorage().Database().Data(), true);
    detail::LogSaved();
  }

  T& GetStorage() override {
    if (!_activeStorage) Load();
    return *_activeStorage;
  }

  const std::string& DataName() const { return _dataName; }
  std::string BackupKey() const { return _dataName + kBackupSuffix; }
  // Whether the last Load started a new document: the key was absent or its text unreadable.
  bool IsNewDocument() const { return _isNewDocument; }
  // Copies the document's stored text, as it is, to BackupKey(): for a document whose records could
  // not all be read, before the repaired one replaces it.
  void KeepBackup() { _store->SetString(BackupKey(), _store->GetString(_dataName)); }

 private:
  std::shared_ptr<platform::storage::IPreferenceStore> _store;
  std::string _dataName;
  std::unique_ptr<T> _activeStorage;
  bool _isNewDocument = false;
};

}  // namespace game::storage
