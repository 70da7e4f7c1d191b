#include "game/ui/l10n/localization_system.h"

#include <cctype>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"

namespace game {

LocalizationSystem::LocalizationSystem(std::shared_ptr<platform::content::ContentStore> content)
    : _content(ClassExtensions::ThrowIfNull(content, "content")) {}

void LocalizationSystem::SetLocale(const std::string& locale) {
  _locale = locale;
  OnLocalizationChanged.Raise();
}

const std::map<std::string, std::string>& LocalizationSystem::Table(const std::string& locale,
                                                                   const std::string& table) const {
  const std::string id = locale + "/" + table;
  if (auto it = _tables.find(id); it != _tables.end()) return it->second;
  auto& entries = _tables[id];
  const std::string key = "l10n/" + id;
  if (auto file = _content->Resolve(key, {".json"})) {
    try {
      const auto json = platform::json::LoadFile(*file, "content/" + key + ".json");
      for (const auto& [k, v] : json.items()) {
        if (v.is_string()) entries[k] = v.get<std::string>();
      }
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("[LocalizationSystem] ") + e.what());
    }
  }
  return entries;
}

std::string LocalizationSystem::Translate(const std::string& key) const {
  std::string table = key.substr(0, key.find('.'));
  for (auto& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& locale : {_locale, std::string(kDefaultLocale)}) {
    const auto& entries = Table(locale, table);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
  }
  if (_warned.insert(key).second) platform::Log::Warning("[LocalizationSystem] Missing translation: " + key);
  return key;
}

}  // namespace game
