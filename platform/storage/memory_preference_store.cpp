/*
 * Keeps preferences in an in-memory map and counts successful writes and saves, with one shared
 * check that makes chosen writes fail.
 */
#include "platform/storage/memory_preference_store.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::storage {

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return _entries.contains(key); }

// A missing key and a stored empty text both give an empty string; HasKey tells them apart.
std::string MemoryPreferenceStore::GetString(const std::string& key) const {
  const auto it = _entries.find(key);
  return it == _entries.end() ? std::string() : it->second;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  // Checked before the map or the counter is touched, so a failed write leaves both unchanged.
  ThrowIfFailing("write", key);
  _entries[key] = value;
  ++_writeCount;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  ThrowIfFailing("delete", key);
  _entries.erase(key);
  ++_writeCount;
}

// Counts the call and nothing more; the failure switches do not affect it.
void MemoryPreferenceStore::Save() { ++_saveCount; }

// The keys come out sorted, because std::map iterates in key order.
std::vector<std::string> MemoryPreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_entries.size());
  for (const auto& [key, value] : _entries) keys.push_back(key);
  return keys;
}

void MemoryPreferenceStore::ThrowIfFailing(const std::string& action, const std::string& key) const {
  if (!_failWrites && !_failingKeys.contains(key)) return;
  const std::string message =
      Format("[PreferenceStore] Cannot {0} key '{1}': writes are switched off in this memory store", action, key);
  Log::Error(message);
  throw InvalidOperationException(message);
}

}  // namespace platform::storage
