#pragma once
// FastData<T>: one value under a preference key of its own, with no copy in memory.
//
//   FastData<int32_t> level(prefs, "player_level", 1);
//   level.GetData();      // absent key: writes "1", flushes, raises OnChanged, returns 1
//   level.GetData();      // reads and parses "1" again; no write, no event
//   level.SetData(1);     // writes, flushes and raises even though nothing changed
//
// Rules:
// - Every get reads the store and parses the text again, so two slots over one key see each
//   other's writes. A get of an absent key, an empty text or JSON null writes and flushes the
//   default and raises OnChanged; any other text goes through CastObject (cast_extensions.h), and
//   nothing is written back, also when the conversion fell back to the default.
// - Every set writes the value's JSON text (indented; a record without "$type"), flushes the store,
//   then raises OnChanged. There is no comparison with the old value.
// - ReadErrors::Throw (the default) lets a text that cannot be read reach the caller, as CastObject
//   does. ReadErrors::LogAndDefault logs "[StorageSystem] Cannot read {key}: {reason}" at error level
//   and returns the default without writing it: the slots of GameFastData use it, because they are
//   read while the game starts and one bad text must not stop every start. The next set replaces the
//   text.
//
// Lifetime: holds the store; OnChanged handlers run synchronously inside SetData and may set again.
// Main thread only.
#include <memory>
#include <string>
#include <utility>

#include "game/core/class_extensions.h"
#include "game/core/storage/framework/data.h"
#include "game/core/storage/framework/input_output.h"
#include "game/core/storage/serialization/cast_extensions.h"
#include "platform/base/exceptions.h"
#include "platform/storage/preference_store.h"

namespace game::storage {

enum class ReadErrors { Throw, LogAndDefault };

// "[StorageSystem] Cannot read {key}: {reason}" at error level.
void LogUnreadableKey(const std::string& key, const std::string& reason);

template <typename T>
class FastData final : public IData<T> {
 public:
  FastData(std::shared_ptr<platform::storage::IPreferenceStore> store, std::string key, T defaultValue,
           ReadErrors readErrors = ReadErrors::Throw)
      : _store(std::move(store)), _key(std::move(key)), _defaultValue(std::move(defaultValue)), _readErrors(readErrors) {
    ClassExtensions::ThrowIfNull(_store);
  }

  T Value() override { return GetData(); }
  void SetValue(const T& value) override { SetData(value); }
  const std::string& GetKey() const override { return _key; }
  const T& DefaultValue() const { return _defaultValue; }

  T GetData() override {
    try {
      const StoredValue value = InputOutput::PreferenceGet(*_store, _key);
      if (!IsNothing(value)) return CastExtensions::CastObject<T>(value, _defaultValue);
    } catch (const platform::FormatException& e) {
      if (_readErrors == ReadErrors::Throw) throw;
      LogUnreadableKey(_key, e.what());
      return _defaultValue;
    }
    SetData(_defaultValue);
    return _defaultValue;
  }

  void SetData(const T& value) override {
    InputOutput::PreferenceSet(*_store, _key, value, true);
    this->OnChanged.Raise();
  }

 private:
  std::shared_ptr<platform::storage::IPreferenceStore> _store;
  std::string _key;
  T _defaultValue;
  ReadErrors _readErrors;
};

}  // namespace game::storage
