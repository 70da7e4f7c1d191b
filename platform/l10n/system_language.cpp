/*
 * Names languages in English and derives a language code from the environment. SystemLanguageCode
 * reads LANG and passes it to LanguageFromLocaleName, which does the text work without touching
 * the environment.
 */
#include "platform/l10n/system_language.h"

#include <cctype>
#include <cstdlib>

namespace platform::l10n {

std::string_view EnglishName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::English: return "English";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    // Leaves the switch for the shared return, which also catches a value cast from outside the
    // enum.
    case SystemLanguage::Unknown: break;
  }
  return "Unknown";
}

std::string LanguageFromLocaleName(std::string_view localeName) {
  // Without a separator, end is npos and substr keeps the whole name. Cutting before the
  // comparison below makes "C.UTF-8" become "c" and so count as no language.
  const size_t end = localeName.find_first_of("_-.@");
  std::string language(localeName.substr(0, end));
  for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "C" and "POSIX" are the locales of no language at all.
  if (language == "c" || language == "posix") return "";
  return language;
}

std::string SystemLanguageCode() {
  const char* lang = std::getenv("LANG");
  // getenv gives null for an unset variable, and a string_view must not be built from null.
  return lang ? LanguageFromLocaleName(lang) : std::string();
}

}  // namespace platform::l10n
