#pragma once
// The device's language: the values games compare a locale against, and the language the process
// was started in.
//
//   std::string code = SystemLanguageCode();                     // "ru" when LANG is "ru_RU.UTF-8"
//   bool russian = locale.englishName == EnglishName(SystemLanguage::Russian);
//
// Only LANG is read. "C", "POSIX", an empty or an unset LANG name no language, and the game then starts
// in its default locale.
#include <string>
#include <string_view>

namespace platform::l10n {

enum class SystemLanguage {
  Unknown,
  Chinese,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
  Ukrainian,
};

// The language's English name as locale catalogues write it ("Russian"); "Unknown" for Unknown.
std::string_view EnglishName(SystemLanguage language);

// The lower-case language part of a POSIX locale name: "ru_RU.UTF-8" -> "ru", "en-GB" -> "en",
// "de@euro" -> "de"; "" for "C", "POSIX" and "".
std::string LanguageFromLocaleName(std::string_view localeName);

// LANG's language, "" when LANG is unset or names none.
std::string SystemLanguageCode();

}  // namespace platform::l10n
