#pragma once
// LocaleCatalog: the locales the game ships and the one it falls back to, as content/l10n/locales.json
// lists them:
//
//   {"default": "en", "locales": [{"code": "en", "englishName": "English"},
//                                 {"code": "ru", "englishName": "Russian"}]}
//
//   LocaleCatalog catalog = LocaleCatalog::Parse(json, "content/l10n/locales.json");
//   std::optional<int> ru = catalog.IndexOf("ru");                  // 1: list order is the index
//   int start = catalog.ChooseStartLocale({flagLocale, SystemLanguageCode()});
//
// Codes compare without regard to case and with "-" and "_" alike ("pt-BR" finds "pt_br"). A catalogue
// always holds at least one locale, no code twice, and its default among them: the constructor throws
// ArgumentException otherwise and Parse throws JsonError naming the file and the JSON path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace platform::l10n {

struct Locale {
  std::string code;         // the folder of its tables: "ru"
  std::string englishName;  // what CurrentLocaleIs-style checks compare: "Russian"
};

class LocaleCatalog {
 public:
  static constexpr const char* kContentKey = "l10n/locales";

  LocaleCatalog(std::vector<Locale> locales, std::string defaultCode);
  static LocaleCatalog Parse(const json::Json& document, const std::string& source);

  const std::vector<Locale>& Locales() const { return _locales; }
  int Count() const { return static_cast<int>(_locales.size()); }
  const Locale& At(int index) const;  // std::out_of_range for a bad index
  const Locale& Default() const { return _locales[static_cast<size_t>(_defaultIndex)]; }
  int DefaultIndex() const { return _defaultIndex; }

  std::optional<int> IndexOf(std::string_view code) const;
  // For choosing a locale: the exact code first; then, for a code with a region ("ru_RU"), its
  // language alone.
  std::optional<int> IndexOfLanguage(std::string_view code) const;
  // The first preference that names a locale (empty preferences are skipped); the default otherwise.
  int ChooseStartLocale(const std::vector<std::string>& preferences) const;

 private:
  std::vector<Locale> _locales;
  int _defaultIndex = 0;
};

}  // namespace platform::l10n
