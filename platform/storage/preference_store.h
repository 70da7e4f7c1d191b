#pragma once
// IPreferenceStore: the game's key-value preference store. Every value is a text (the game keeps one
// JSON text per key); an absent key reads as "".
//
//   std::shared_ptr<IPreferenceStore> prefs = std::make_shared<SqlitePreferenceStore>(file);
//   prefs->SetString("player_level", "3");   // committed when it returns
//   if (prefs->HasKey("data")) Parse(prefs->GetString("data"));
//   prefs->Save();                           // a flush point; there is nothing left to write
//
// Rules every implementation keeps:
// - Main thread only; no method is re-entrant and none raises events.
// - A set or a delete is durable when it returns. Save() exists for the game's save points and has
//   nothing left to commit.
// - A write that does not reach the store throws platform::InvalidOperationException after logging
//   "[PreferenceStore] ..." with the key (never the value): a lost write must not look like success.
// - Keys and values are stored byte for byte, including quotes, SQL text and embedded NULs.
// - Keys() lists every key in byte order.
#include <string>
#include <vector>

namespace platform::storage {

class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;  // absent -> ""
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;  // deleting an absent key is not an error
  virtual void Save() = 0;
  virtual std::vector<std::string> Keys() const = 0;  // for tests and tools
};

}  // namespace platform::storage
