#pragma once
// SqlitePreferenceStore: the preference store in one SQLite file, `prefs.sqlite3` in the data folder.
//
//   auto folder = DataFolder::Resolve(flags.dataDir);
//   auto prefs = std::make_shared<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(folder));
//   prefs->SetString("sessions_count", "4");   // one committed transaction
//
// The file holds `prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)` in a WAL journal with
// synchronous=NORMAL: a process crash never loses a write that returned, and a power cut may lose the
// last writes but never tears the file. Every set and delete is one statement in autocommit mode,
// so it is its own committed transaction, and Save() has nothing left to do. Keys and values only
// ever travel as bound parameters; no SQL text is built from them.
//
// Errors: a file that cannot be opened or is not a database throws InvalidOperationException from
// the constructor, naming the file and SQLite's message. A failed read or write logs
// "[PreferenceStore] ..." with the key (never the value) and throws InvalidOperationException.
//
// Lifetime: the store owns its connection and prepared statements and closes them on destruction.
// Several stores may open the same file (a tool next to the game, a test reopening); each read sees
// every write committed before it. Main thread only; not copyable or movable.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::storage {

class SqlitePreferenceStore final : public IPreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static std::filesystem::path FileIn(const std::filesystem::path& dataFolder) { return dataFolder / kFileName; }

  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
  std::vector<std::string> Keys() const override;

  const std::filesystem::path& File() const { return _file; }

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  void Open();
  Statement Prepare(const char* sql) const;
  [[noreturn]] void FailOpen(const std::string& reason) const;
  [[noreturn]] void FailKey(const char* action, const std::string& key) const;

  std::filesystem::path _file;
  // Declared before the statements so that the statements are finalized before the connection closes.
  Database _db;
  Statement _has;
  Statement _get;
  Statement _set;
  Statement _delete;
  Statement _keys;
};

}  // namespace platform::storage
