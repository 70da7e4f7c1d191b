#pragma once
// MemoryPreferenceStore: the preference store held in a map, for tests. It keeps the contract of
// IPreferenceStore and adds what tests want to see: how many writes and saves happened, and a switch
// that makes every write fail the way a broken disk would.
//
//   auto prefs = std::make_shared<MemoryPreferenceStore>(
//       MemoryPreferenceStore::Entries{{"data", "not json"}});   // seeded entries are not counted
//   game.Start(prefs);
//   EXPECT_EQ(prefs->WriteCount(), 0);
//
// WriteCount() counts every SetString and DeleteKey call that succeeded, even one that changes
// nothing, because the question a test asks is "did the code write", not "did the text change".
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/preference_store.h"

namespace platform::storage {

class MemoryPreferenceStore final : public IPreferenceStore {
 public:
  using Entries = std::map<std::string, std::string>;

  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(Entries entries) : _entries(std::move(entries)) {}

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
  std::vector<std::string> Keys() const override;

  int WriteCount() const { return _writeCount; }
  int SaveCount() const { return _saveCount; }
  // While set, SetString and DeleteKey log and throw as a failed disk write does, and change nothing.
  void SetFailWrites(bool fail) { _failWrites = fail; }
  // The same failure for these keys only (empty: none), as a write that loses a lock race does.
  void SetFailingKeys(std::set<std::string> keys) { _failingKeys = std::move(keys); }
  const Entries& Snapshot() const { return _entries; }

 private:
  void ThrowIfFailing(const std::string& action, const std::string& key) const;

  Entries _entries;
  int _writeCount = 0;
  int _saveCount = 0;
  bool _failWrites = false;
  std::set<std::string> _failingKeys;
};

}  // namespace platform::storage
