#pragma once
// InputOutput: the preference store as stored values. Every read parses the key's text again; every
// write serialises the value and, when asked, flushes the store.
//
//   StoredValue v = InputOutput::PreferenceGet(*prefs, "player_level");   // absent: nothing
//   InputOutput::PreferenceSet(*prefs, "player_level", int32_t{4}, true);  // "4", then Save()
//
// The store is passed in rather than held globally, so tests run over their own memory store.
// Errors: a text that is not JSON or an integer beyond int32 throws from PreferenceGet
// (json_serializator.h); a failed write throws what the store throws. Main thread only.
#include <string>

#include "game/core/storage/serialization/json_serializator.h"
#include "platform/storage/preference_store.h"

namespace game::storage {

class InputOutput {
 public:
  static StoredValue PreferenceGet(const platform::storage::IPreferenceStore& store, const std::string& key) {
    return JsonSerializator::DeserializeObjectJson(store.GetString(key));
  }

  template <typename T>
  static void PreferenceSet(platform::storage::IPreferenceStore& store, const std::string& key, const T& value,
                            bool save) {
    store.SetString(key, JsonSerializator::SerializeObjectToJson(value));
    if (save) store.Save();
  }
};

}  // namespace game::storage
