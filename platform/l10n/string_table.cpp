/*
 * Builds a table from a JSON object and looks texts up by key. Parse fills a local table, so a bad
 * entry throws before a caller receives anything.
 */
#include "platform/l10n/string_table.h"

#include "platform/json/json_error.h"

namespace platform::l10n {

StringTable StringTable::Parse(const json::Json& document, const std::string& source) {
  const json::JsonLocation at(source);
  if (!document.is_object()) at.Fail(std::string("a string table is an object of texts, got ") + document.type_name());
  StringTable table;
  for (const auto& [key, value] : document.items()) {
    if (key.empty()) at.Member(key).Fail("a key cannot be empty");
    if (!value.is_string()) at.Member(key).Fail(std::string("expected a text, got ") + value.type_name());
    table.Set(key, value.get<std::string>());
  }
  return table;
}

const std::string* StringTable::Find(std::string_view key) const {
  // The map's std::less<> comparator lets a string_view be searched without building a
  // std::string.
  auto it = _entries.find(key);
  return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> StringTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_entries.size());
  // The map iterates in key order, so no sort is needed.
  for (const auto& [key, text] : _entries) keys.push_back(key);
  return keys;
}

}  // namespace platform::l10n
