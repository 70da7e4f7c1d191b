/*
 * Checks the lookup of texts by locale, table and key, and the loading of tables from a content
 * folder. A lookup tries the selected locale, then the catalogue's default, and finally returns
 * the key itself with a warning. StringTablesTest fills its tables in memory, while
 * StringTablesLoadTest writes JSON files to a scratch folder and runs StringTables::Load over it.
 * Load joins the parts: it reads the catalogue, files the tables under its locales, picks the
 * start locale and finishes initialisation.
 */
#include "platform/l10n/string_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/content/content_store.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"

namespace platform::l10n {
namespace {

namespace fs = std::filesystem;

// Builds a table straight from pairs, without the checks that StringTable::Parse makes on a
// document.
StringTable Table(std::initializer_list<std::pair<const char*, const char*>> entries) {
  StringTable table;
  for (const auto& [key, text] : entries) table.Set(key, text);
  return table;
}

// English is the default; Russian lacks some texts and German has no tables at all.
class StringTablesTest : public ::testing::Test {
 protected:
  // The order of this list fixes the indices used with SelectLocale below: 0 is English, 1 Russian
  // and 2 German. Each "only" key exists in one language, which lets a test tell a fallback from a
  // direct hit.
  StringTablesTest() : tables(LocaleCatalog({{"en", "English"}, {"ru", "Russian"}, {"de", "German"}}, "en")) {
    tables.SetTable("en", "ui", Table({{"ui.both", "Both"}, {"ui.english_only", "English only"}}));
    tables.SetTable("ru", "ui", Table({{"ui.both", "Оба"}, {"ui.russian_only", "Только русский"}}));
    tables.SetTable("en", "simple", Table({{"simple.loading", "Loading"}}));
  }

  // googletest constructs a new fixture for every test, so a selection, a logged warning or a
  // completed initialisation does not carry over to the next one.
  StringTables tables;
};

TEST_F(StringTablesTest, LookupFallsBackFromTheSelectedLocaleToTheDefaultToTheKey) {
  struct Case {
    int locale;
    const char* table;
    const char* key;
    const char* expected;
  };
  // The fallback goes to the default and nowhere else: with English selected, "ui.russian_only"
  // comes back as the key although Russian has a text for it. The table name is taken literally,
  // so "simple.loading" is not found when asked for in "ui".
  const Case cases[] = {
      {1, "ui", "ui.both", "Оба"},
      {1, "ui", "ui.russian_only", "Только русский"},
      {1, "ui", "ui.english_only", "English only"},  // the default fills the gap
      {1, "simple", "simple.loading", "Loading"},     // a table the selected locale lacks
      {0, "ui", "ui.both", "Both"},
      {0, "ui", "ui.russian_only", "ui.russian_only"},  // only in a locale that is not selected
      {2, "ui", "ui.both", "Both"},
      {1, "ui", "simple.loading", "simple.loading"},  // the table decides, not the key's prefix
      {1, "nothing", "nothing", "nothing"},
  };
  LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Every row selects its own locale because the tables keep the choice of the row before.
    tables.SelectLocale(c.locale);
    EXPECT_EQ(tables.GetLocalizedString(c.table, c.key), c.expected);
  }
}

TEST_F(StringTablesTest, NothingSelectedReadsTheDefault) {
  EXPECT_EQ(tables.SelectedLocale(), nullptr);
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.both"), "Both");
}

TEST_F(StringTablesTest, AMissingKeyWarnsOncePerKeyWhateverTheLocale) {
  LogCapture log;
  tables.SelectLocale(1);
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.missing"), "ui.missing");
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.missing"), "ui.missing");
  // The key was already reported under Russian, so asking again under English must add no second
  // warning.
  tables.SelectLocale(0);
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.missing"), "ui.missing");
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.other"), "ui.other");
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.english_only"), "English only");

  // Five lookups leave two warnings: one for the three requests of "ui.missing", one for
  // "ui.other", and none for "ui.english_only", which has a text. The first names 'ru' because
  // that locale was selected when the key was first missed.
  const auto warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "[StringTables] No text for 'ui.missing' in the table 'ui' of the locale 'ru' or the default 'en'; the key "
            "is shown instead.");
  EXPECT_NE(warnings[1].find("'ui.other'"), std::string::npos);
}

TEST_F(StringTablesTest, FallingBackToTheDefaultIsSilent) {
  LogCapture log;
  tables.SelectLocale(1);
  EXPECT_EQ(tables.GetLocalizedString("ui", "ui.english_only"), "English only");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StringTablesTest, SelectingRaisesTheChangeOnlyWhenTheLocaleChanges) {
  std::vector<std::string> seen;
  // The handler reads SelectedLocale itself, so the recorded codes also show that the new locale
  // is in place before the event is raised.
  ScopedConnection c =
      tables.OnSelectedLocaleChanged.Subscribe([&] { seen.push_back(tables.SelectedLocale()->code); });
  // Going from no selection to Russian counts as a change; selecting it again does not. "EN" then
  // matches "en" and raises the second event. An unknown code returns false and an index outside
  // 0..2 throws, and both leave English selected.
  tables.SelectLocale(1);
  tables.SelectLocale(1);
  EXPECT_TRUE(tables.SelectLocaleByCode("EN"));
  EXPECT_FALSE(tables.SelectLocaleByCode("fr"));
  EXPECT_THROW(tables.SelectLocale(3), std::out_of_range);
  EXPECT_THROW(tables.SelectLocale(-1), std::out_of_range);
  EXPECT_EQ(seen, (std::vector<std::string>{"ru", "en"}));
  EXPECT_EQ(tables.SelectedIndex(), 0);
}

TEST_F(StringTablesTest, TablesAreFiledOnlyUnderListedLocales) {
  EXPECT_THROW(tables.SetTable("fr", "ui", StringTable()), ArgumentException);
  // Unlike the choice of a start locale, filing a table does not reduce "ru_RU" to "ru"; the code
  // itself must be listed.
  EXPECT_THROW(tables.SetTable("ru_RU", "ui", StringTable()), ArgumentException);
  // The names come back sorted, although "ui" was set before "simple".
  EXPECT_EQ(tables.TableNames("en"), (std::vector<std::string>{"simple", "ui"}));
  EXPECT_EQ(tables.TableNames("de"), std::vector<std::string>{});
  // Case is ignored in the locale code. FindTable does not fall back to the default: Russian has
  // no "simple" table, so the result is null even though English has one.
  ASSERT_NE(tables.FindTable("RU", "ui"), nullptr);
  EXPECT_EQ(tables.FindTable("ru", "simple"), nullptr);
}

TEST_F(StringTablesTest, WaitersResumeWhenInitialisationCompletesAndLaterOnesAtOnce) {
  EXPECT_FALSE(tables.IsInitialized());
  // Both waiters are taken before completion, so a single CompleteInitialization call has to
  // release more than one.
  auto first = tables.WhenInitialized();
  auto second = tables.WhenInitialized();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());

  tables.CompleteInitialization();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  tables.CompleteInitialization();  // harmless
  EXPECT_TRUE(tables.WhenInitialized().IsCompleted());
}

TEST(StringTableTest, ParsingKeepsTextsAsWrittenAndRefusesAnythingButTexts) {
  // Placeholders and markup are stored untouched; parsing does not interpret them. An empty text
  // is a real entry, so Find returns a pointer to "" for "a.e" and null only for a key that is
  // absent, such as "a.z".
  const auto document =
      json::ParseText(R"({"a.b": "Level {0}", "a.c": "{:p:x|y:p:}", "a.d": "<b>bold</b>", "a.e": ""})", "t.json");
  const auto table = StringTable::Parse(document, "t.json");
  EXPECT_EQ(table.Size(), 4u);
  EXPECT_EQ(*table.Find("a.b"), "Level {0}");
  EXPECT_EQ(*table.Find("a.c"), "{:p:x|y:p:}");
  EXPECT_EQ(*table.Find("a.e"), "");
  EXPECT_EQ(table.Find("a.z"), nullptr);
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a.b", "a.c", "a.d", "a.e"}));

  // A value that is not a string is reported at its key, null included. A document that is not an
  // object and an entry with an empty key are both reported at "/".
  const std::pair<const char*, const char*> bad[] = {
      {R"({"a.b": 3})", "/a.b"}, {R"({"a.b": ["x"]})", "/a.b"}, {R"({"a.b": null})", "/a.b"},
      {R"(["a.b"])", "/"},       {R"({"": "x"})", "/"},
  };
  for (const auto& [text, path] : bad) {
    SCOPED_TRACE(text);
    try {
      StringTable::Parse(json::ParseText(text, "content/l10n/en/ui.json"), "content/l10n/en/ui.json");
      ADD_FAILURE() << "no error";
    } catch (const json::JsonError& e) {
      EXPECT_EQ(e.Source(), "content/l10n/en/ui.json");
      EXPECT_EQ(e.Path(), path);
    }
  }
}

// A scratch content folder laid out as content/l10n is.
class StringTablesLoadTest : public ::testing::Test {
 protected:
  StringTablesLoadTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep the folders of parallel runs and of different tests
    // apart.
    root = fs::temp_directory_path() / ("hideaway_l10n_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears what an earlier run with the same name may have left, since the destructor does not
    // run if the process dies midway.
    fs::remove_all(root);
    fs::create_directories(root / "l10n" / "en");
    fs::create_directories(root / "l10n" / "ru");
    // German is listed here but gets no folder, which is what the warning about a missing folder
    // needs.
    Write("l10n/locales.json", R"({"default": "en", "locales": [{"code": "en", "englishName": "English"},
        {"code": "ru", "englishName": "Russian"}, {"code": "de", "englishName": "German"}]})");
    Write("l10n/en/ui.json", R"({"ui.title": "Title", "ui.only_en": "Only English"})");
    Write("l10n/en/simple.json", R"({"simple.accept": "Accept"})");
    Write("l10n/ru/ui.json", R"({"ui.title": "Заголовок"})");
    // Load must skip files that are not JSON; the test of the table names would otherwise see more
    // than "ui" for Russian.
    Write("l10n/ru/notes.txt", "not a table");
  }
  ~StringTablesLoadTest() override { fs::remove_all(root); }

  // Replaces the file if it exists, which lets a test spoil one table after the constructor has
  // run. The folder must already be there, because ofstream does not create it. The stream closes
  // on return, so the text is on disk before a store reads it.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream out(root / relative, std::ios::binary);
    out << text;
  }

  fs::path root;
};

TEST_F(StringTablesLoadTest, LoadReadsEveryTableOfEveryLocaleAndSelectsTheStartLocale) {
  content::ContentStore store(root);
  LogCapture log;
  // The empty preference is passed over and "ru" is chosen, though the default is English.
  auto tables = StringTables::Load(store, {"", "ru"});
  EXPECT_TRUE(tables->IsInitialized());
  ASSERT_NE(tables->SelectedLocale(), nullptr);
  EXPECT_EQ(tables->SelectedLocale()->code, "ru");
  EXPECT_EQ(tables->TableNames("en"), (std::vector<std::string>{"simple", "ui"}));
  EXPECT_EQ(tables->TableNames("ru"), (std::vector<std::string>{"ui"}));
  EXPECT_EQ(tables->GetLocalizedString("ui", "ui.title"), "Заголовок");
  EXPECT_EQ(tables->GetLocalizedString("ui", "ui.only_en"), "Only English");
  EXPECT_EQ(tables->GetLocalizedString("simple", "simple.accept"), "Accept");
  // The German folder is missing: said once, at load.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"[StringTables] The locale 'de' has no folder content/l10n/de; its texts fall "
                                      "back to the default."}));
}

TEST_F(StringTablesLoadTest, WithoutAMatchingPreferenceLoadSelectsTheDefault) {
  content::ContentStore store(root);
  LogCapture log;
  // An unlisted language and an empty list of preferences end the same way, with the default
  // selected.
  EXPECT_EQ(StringTables::Load(store, {"fr"})->SelectedLocale()->code, "en");
  EXPECT_EQ(StringTables::Load(store, {})->SelectedLocale()->code, "en");
}

TEST_F(StringTablesLoadTest, AMalformedTableStopsTheLoadNamingTheFile) {
  Write("l10n/ru/ui.json", R"({"ui.title": 12})");
  content::ContentStore store(root);
  LogCapture log;
  try {
    // English is preferred and its tables are well formed, yet the load fails: the tables of all
    // locales are read at load, not when a locale is selected.
    StringTables::Load(store, {"en"});
    ADD_FAILURE() << "no error";
  } catch (const json::JsonError& e) {
    // The source is the path under "content/", not the real path of the scratch folder.
    EXPECT_EQ(e.Source(), "content/l10n/ru/ui.json");
    EXPECT_EQ(e.Path(), "/ui.title");
  }
}

TEST_F(StringTablesLoadTest, AMissingCatalogueStopsTheLoad) {
  fs::remove(root / "l10n" / "locales.json");
  content::ContentStore store(root);
  // The missing file surfaces as KeyNotFoundException and not as a JsonError, since there is no
  // document to report a path in.
  EXPECT_THROW(StringTables::Load(store, {"en"}), KeyNotFoundException);
}

}  // namespace
}  // namespace platform::l10n
