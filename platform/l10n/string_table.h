#pragma once
// StringTable: the texts of one table ("ui") in one locale, as content/l10n/<locale>/<table>.json holds
// them: one JSON object from whole keys to texts.
//
//   { "ui.main_screen.play_level": "Level {0}", "item.stuff.berries": "{:p:Berry|Berries:p:}" }
//
//   StringTable table = StringTable::Parse(json, "content/l10n/en/ui.json");
//   if (const std::string* text = table.Find("ui.main_screen.play_level")) { ... }
//
// Texts are kept exactly as written: placeholders, plural blocks and rich-text tags are for the
// callers. Parse throws JsonError naming the file and the key for anything but an object of strings,
// because a number or an array where a text belongs is a fault in the content, not a translation.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace platform::l10n {

class StringTable {
 public:
  StringTable() = default;
  static StringTable Parse(const json::Json& document, const std::string& source);

  // Null when the table has no such key. The pointer lives as long as the table is not changed.
  const std::string* Find(std::string_view key) const;
  void Set(std::string key, std::string text) { _entries[std::move(key)] = std::move(text); }
  size_t Size() const { return _entries.size(); }
  std::vector<std::string> Keys() const;  // sorted

 private:
  std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace platform::l10n
