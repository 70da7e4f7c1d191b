#pragma once
// StorageData<T>: one value under a key of a document map (Database).
//
//   StorageData<std::shared_ptr<LifesData>> lives(db, "player_lifes", nullptr);  // converts once
//   lives.GetData()->SetLivesCount(4);    // the live record in the map: the next save writes it
//   lives.SetData(std::make_shared<LifesData>());   // replaces it in the map, raises OnChanged
//
// Construction converts the stored member once (CastObject rules, cast_extensions.h) and puts the
// result back into the map; an absent key puts the default there (a missing record: the next save
// writes null). Get reads the map on every call; after construction it holds the live value, so a
// caller that changes a record's fields changes the document. Set replaces the map entry and raises
// OnChanged; nothing reaches the store until the document's owner saves.
//
// Lifetime: the database is not owned and must outlive the slot (GameStorage owns both). A conversion
// error other than an invalid cast propagates from the constructor, as CastObject's do.
#include <string>
#include <utility>

#include "game/core/storage/framework/data.h"
#include "game/core/storage/framework/database.h"

namespace game::storage {

template <typename T>
class StorageData final : public IData<T> {
 public:
  StorageData(Database& database, std::string key, T defaultValue)
      : _database(database), _key(std::move(key)), _defaultValue(std::move(defaultValue)) {
    SetData(_database.Get<T>(_key, _defaultValue));
  }
  StorageData(const StorageData&) = delete;
  StorageData& operator=(const StorageData&) = delete;

  T Value() override { return GetData(); }
  void SetValue(const T& value) override { SetData(value); }
  const std::string& GetKey() const override { return _key; }
  T GetData() override { return _database.Get<T>(_key, _defaultValue); }

  void SetData(const T& value) override {
    _database.Set<T>(_key, value);
    this->OnChanged.Raise();
  }

 private:
  Database& _database;
  std::string _key;
  T _defaultValue;
};

}  // namespace game::storage
