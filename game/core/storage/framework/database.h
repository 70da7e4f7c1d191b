#pragma once
// Database: the in-memory map of a whole document. Values are parsed trees read from the store or
// live records that StorageData slots put there; the map owns them.
//
//   Database db;
//   db.SetData(JsonSerializator...);                        // replaced whole when a document loads
//   auto lives = db.Get<std::shared_ptr<LifesData>>("player_lifes", nullptr);   // CastObject rules
//   db.Set("player_stars", stars);                          // inserts or replaces in place
//
// Get of an absent key returns the default and writes nothing. Set keeps the key's place in the
// map, or appends a new key at the end. Nothing here touches the preference store: the document's
// owner saves the whole map (preferences_save_load.h). Main thread only.
#include <string>
#include <utility>

#include "game/core/storage/serialization/cast_extensions.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class Database {
 public:
  const DatabaseMap& Data() const { return _data; }
  void SetData(DatabaseMap data) { _data = std::move(data); }

  template <typename M>
  M Get(const std::string& key, const M& defaultValue) const {
    const StoredValue* value = _data.Find(key);
    return value ? CastExtensions::CastObject<M>(*value, defaultValue) : defaultValue;
  }

  template <typename M>
  void Set(const std::string& key, const M& value) {
    _data.Put(key, StorageType<M>::ToStored(value));
  }

  bool IsHas(const std::string& key) const { return _data.Contains(key); }
  void Remove(const std::string& key) { _data.Erase(key); }

 private:
  DatabaseMap _data;
};

}  // namespace game::storage
