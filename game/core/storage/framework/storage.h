#pragma once
// Storage: a document with typed slots over its own Database; ISaveLoad<T>: what loads and saves
// one.
//
//   class GameStorage final : public Storage {
//     void Initialize() override { Storage::Initialize(); /* create the StorageData slots */ }
//     void Purge() override {}
//   };
//
// A storage starts with an empty Database. Its loader fills the map (or leaves it empty for a new
// document) and then calls Initialize once; the base Initialize only calls Purge. Main thread only.
#include "game/core/storage/framework/database.h"

namespace game::storage {

class Storage {
 public:
  Storage() = default;
  virtual ~Storage() = default;
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  storage::Database& Database() { return _database; }
  const storage::Database& Database() const { return _database; }

  virtual void Initialize() { Purge(); }
  virtual void Purge() = 0;

 private:
  storage::Database _database;
};

template <typename T>
class ISaveLoad {
 public:
  virtual ~ISaveLoad() = default;
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual T& GetStorage() = 0;
};

}  // namespace game::storage
