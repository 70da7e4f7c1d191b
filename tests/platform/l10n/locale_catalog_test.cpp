/*
 * Checks the list of locales, the matching of locale codes and the choice of the locale to start
 * with. A catalogue is built either by Parse, whose JsonError names the source and the path, or by
 * the constructor, which throws ArgumentException. ChooseStartLocale then goes through a list of
 * preferred names and returns an index into the catalogue. The last tests cover the helpers that
 * reduce a system locale name to its language and give a language its English name.
 */
#include "platform/l10n/locale_catalog.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"
#include "platform/l10n/system_language.h"

namespace platform::l10n {
namespace {

// English is both index 0 and the default, so in the tests below a result of 0 may mean a match or
// a fallback, while 1 can only come from matching Russian.
LocaleCatalog EnglishRussian() { return LocaleCatalog({{"en", "English"}, {"ru", "Russian"}}, "en"); }

TEST(LocaleCatalogTest, ParsesTheCatalogueInListOrder) {
  // The default is deliberately the second entry, so that DefaultIndex has to come from looking up
  // "ru" and not from taking the first locale.
  const auto catalog = LocaleCatalog::Parse(
      json::ParseText(R"({"default": "ru", "locales": [{"code": "en", "englishName": "English"},
                                                       {"code": "ru", "englishName": "Russian"}]})",
                      "locales.json"),
      "locales.json");
  ASSERT_EQ(catalog.Count(), 2);
  EXPECT_EQ(catalog.At(0).code, "en");
  EXPECT_EQ(catalog.At(1).englishName, "Russian");
  EXPECT_EQ(catalog.DefaultIndex(), 1);
  EXPECT_EQ(catalog.Default().code, "ru");
  EXPECT_THROW(catalog.At(2), std::out_of_range);
  EXPECT_THROW(catalog.At(-1), std::out_of_range);
}

TEST(LocaleCatalogTest, ABadCatalogueFailsWithTheFileAndThePath) {
  struct Case {
    const char* json;
    const char* path;
    const char* reason;
  };
  // A missing member is reported at the object that lacks it, such as /locales/0, and a bad value
  // at its own path, such as /locales/0/code. An absent "locales" is the exception, since it
  // counts as an empty list and gives the same error at /locales. Codes are compared without case,
  // so "EN" after "en" is a duplicate, and the second entry is the one blamed.
  const Case cases[] = {
      {R"({"locales": [{"code": "en", "englishName": "English"}]})", "/", "missing member 'default'"},
      {R"({"default": "en", "locales": []})", "/locales", "at least one locale"},
      {R"({"default": "en"})", "/locales", "at least one locale"},
      {R"({"default": "de", "locales": [{"code": "en", "englishName": "English"}]})", "/default", "'de' is not among"},
      {R"({"default": "en", "locales": [{"code": "en", "englishName": "E"}, {"code": "EN", "englishName": "E"}]})",
       "/locales/1/code", "listed twice"},
      {R"({"default": "en", "locales": [{"code": "", "englishName": "English"}]})", "/locales/0/code", "empty"},
      {R"({"default": "en", "locales": [{"code": "en"}]})", "/locales/0", "missing member 'englishName'"},
      {R"({"default": "en", "locales": [{"code": "en", "englishName": "English", "flag": 1}]})", "/locales/0",
       "unknown member 'flag'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      LocaleCatalog::Parse(json::ParseText(c.json, "content/l10n/locales.json"), "content/l10n/locales.json");
      // Reached when Parse accepts the text; without it such a row would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const json::JsonError& e) {
      EXPECT_EQ(e.Source(), "content/l10n/locales.json");
      EXPECT_EQ(e.Path(), c.path);
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
    }
  }
}

TEST(LocaleCatalogTest, TheConstructorRefusesWhatParseRefuses) {
  EXPECT_THROW(LocaleCatalog({}, "en"), ArgumentException);
  EXPECT_THROW(LocaleCatalog({{"en", "English"}}, "ru"), ArgumentException);
  EXPECT_THROW(LocaleCatalog({{"en", "English"}, {"en", "Again"}}, "en"), ArgumentException);
}

TEST(LocaleCatalogTest, CodesMatchWithoutCaseAndWithEitherSeparator) {
  // The code is stored here as "pt_br", so the lookups with "pt-BR" and "pt_BR" differ from it in
  // case, in separator or in both.
  const LocaleCatalog catalog({{"en", "English"}, {"pt_br", "Portuguese (Brazil)"}, {"ru", "Russian"}}, "en");
  EXPECT_EQ(catalog.IndexOf("RU"), 2);
  EXPECT_EQ(catalog.IndexOf("pt-BR"), 1);
  EXPECT_EQ(catalog.IndexOf("ru_RU"), std::nullopt);  // exact only
  // IndexOfLanguage takes a match of the whole name first: "pt_BR" finds entry 1. Otherwise it
  // tries the part before the separator, so "ru_RU" becomes "ru" and finds entry 2. "pt_PT"
  // becomes "pt", which is not listed, and "_ru" has no language part to try.
  EXPECT_EQ(catalog.IndexOfLanguage("ru_RU"), 2);
  EXPECT_EQ(catalog.IndexOfLanguage("ru-ru"), 2);
  EXPECT_EQ(catalog.IndexOfLanguage("pt_BR"), 1);
  EXPECT_EQ(catalog.IndexOfLanguage("pt_PT"), std::nullopt);  // no "pt" alone
  EXPECT_EQ(catalog.IndexOfLanguage("_ru"), std::nullopt);
  EXPECT_EQ(catalog.IndexOfLanguage(""), std::nullopt);
}

TEST(LocaleCatalogTest, TheStartLocaleIsTheFirstPreferenceThatMatchesElseTheDefault) {
  struct Case {
    std::vector<std::string> preferences;
    int expected;
  };
  // Preferences are tried in order, and an empty or unknown name is passed over instead of ending
  // the search. With {"de", "ru"} the first finds nothing and the second gives 1; with {"xx_YY",
  // "", "zz"} nothing matches and the default index 0 is returned.
  const Case cases[] = {
      {{}, 0},
      {{""}, 0},
      {{"ru"}, 1},
      {{"ru_RU"}, 1},
      {{"de"}, 0},
      {{"de", "ru"}, 1},          // a flag naming no locale gives way to the system language
      {{"en", "ru"}, 0},          // the first match wins
      {{"", "ru"}, 1},            // no flag
      {{"xx_YY", "", "zz"}, 0},
  };
  const auto catalog = EnglishRussian();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.preferences));
    EXPECT_EQ(catalog.ChooseStartLocale(c.preferences), c.expected);
  }
}

TEST(SystemLanguageTest, TheLanguageOfALocaleNameIsItsLowerCaseFirstPart) {
  // An encoding after "." and a modifier after "@" are cut off along with the region. "C" and
  // "POSIX" name no language and give an empty string, with or without an encoding.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"en_US", "en"},   {"de@euro", "de"}, {"pt-BR", "pt"}, {"RU", "ru"},
      {"fr.UTF-8", "fr"},    {"C", ""},         {"C.UTF-8", ""},   {"POSIX", ""},   {"", ""},
  };
  for (const auto& [name, language] : cases) EXPECT_EQ(LanguageFromLocaleName(name), language) << name;
}

TEST(SystemLanguageTest, EnglishNamesAreTheNamesCataloguesUse) {
  EXPECT_EQ(EnglishName(SystemLanguage::Russian), "Russian");
  EXPECT_EQ(EnglishName(SystemLanguage::English), "English");
  EXPECT_EQ(EnglishName(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace platform::l10n
