/*
 * Checks how LocalizationSystem turns a key into a text and how it passes on a change of locale.
 * The key's first segment picks the table, then the selected locale, the default locale and
 * finally the key itself are tried in turn. The translated text comes back raw, so the tests run
 * platform::Format or PluralInterpretator on it as a caller would. Selecting a locale goes through
 * the shared tables, whose change event the system forwards until it is disposed.
 */
#include "game/ui/l10n/localization_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ui/l10n/plural_interpretator.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "tests/game/ui/l10n/l10n_fixture.h"

namespace game {
namespace {

using platform::l10n::SystemLanguage;

// The tables are initialised but no locale is selected, so translations come from the default,
// English, until a test selects one. The tables are declared first because the system is
// constructed from them.
class LocalizationSystemTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::l10n::StringTables> tables = l10n_test::MakeTables();
  LocalizationSystem system{tables};
};

TEST(LocalizationSystemTableTest, TheTableIsTheFirstSegmentInLowerCase) {
  // Without a dot the whole key, lower-cased, is the table name. A leading dot or an empty key
  // gives an empty name, and a trailing dot is simply cut off.
  const std::pair<const char*, const char*> cases[] = {
      {"ui.lives_dialog.title", "ui"}, {"UI.Title", "ui"}, {"Item.stuff.cups", "item"}, {"simple", "simple"},
      {"NoDot", "nodot"},              {".ui", ""},        {"", ""},                    {"ui.", "ui"},
  };
  for (const auto& [id, table] : cases) EXPECT_EQ(LocalizationSystem::GetTableById(id), table) << id;
}

TEST_F(LocalizationSystemTest, TranslateLooksInTheKeysTableWithTheWholeKey) {
  platform::LogCapture log;
  EXPECT_EQ(system.Translate("ui.title"), "Title");
  EXPECT_EQ(system.Translate("simple.accept"), "Accept");
  EXPECT_EQ(system.Translate("item.stuff.cups"), "{:p:Cup|Cups:p:}");
  EXPECT_EQ(system.Translate("nodot"), "Whole key as table");
  // A capital first segment still reads the lower-case table, and the entry keeps its case.
  EXPECT_EQ(system.Translate("UI.Capital"), "Capital key");
  // Both spellings lead to the table "ui", but only "UI.Capital" is stored there. The entry is
  // matched with its case, so this one misses, returns the key and logs a warning.
  EXPECT_EQ(system.Translate("ui.capital"), "ui.capital");
  EXPECT_EQ(log.Count("[StringTables] No text for 'ui.capital'"), 1u);
}

TEST_F(LocalizationSystemTest, TheFallbackChainRunsLocaleThenDefaultThenKeyWithOneWarning) {
  tables->SelectLocale(1);
  platform::LogCapture log;
  EXPECT_EQ(system.Translate("ui.title"), "Заголовок");
  // Finding the text in the default locale counts as success and logs nothing.
  EXPECT_EQ(system.Translate("ui.english_only"), "English");
  EXPECT_EQ(system.Translate("ui.unknown"), "ui.unknown");
  EXPECT_EQ(system.Translate("ui.unknown"), "ui.unknown");
  EXPECT_EQ(system.Translate("missing_table.key"), "missing_table.key");
  // Five lookups, two warnings: the repeated "ui.unknown" is reported once and the missing table
  // once.
  EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u);
  EXPECT_EQ(log.Count("'ui.unknown'"), 1u);
  EXPECT_EQ(log.Count("'missing_table.key' in the table 'missing_table'"), 1u);
}

TEST_F(LocalizationSystemTest, PlaceholdersAreFilledByTheCallerAndABadOneStaysAsWritten) {
  // The table is added after the system was built, and the lookups below still find it. The prefix
  // "fmt" of the keys has to match the table's name.
  tables->SetTable("en", "fmt", l10n_test::Table({
                                    {"fmt.two", "{0}:{1}"},
                                    {"fmt.braces", "{{0}} is {0}"},
                                    {"fmt.missing", "{0} of {1}"},
                                    {"fmt.bad", "{x} {-1} {} {0"},
                                    {"fmt.repeat", "{0}{0}"},
                                    {"fmt.rich", "<size=80>{0}/</size>{1}"},
                                }));
  EXPECT_EQ(platform::Format(system.Translate("ui.level"), 7), "Level 7");
  EXPECT_EQ(platform::Format(system.Translate("fmt.two"), "05", "09"), "05:09");
  // The doubled braces collapse to literal ones, so only the last "{0}" takes the 3.
  EXPECT_EQ(platform::Format(system.Translate("fmt.braces"), 3), "{0} is 3");
  // There is no second argument, so "{1}" stays visible instead of raising an error.
  EXPECT_EQ(platform::Format(system.Translate("fmt.missing"), 3), "3 of {1}");
  EXPECT_EQ(platform::Format(system.Translate("fmt.bad"), 3), "{x} {-1} {} {0");
  EXPECT_EQ(platform::Format(system.Translate("fmt.repeat"), 1.5f), "1.51.5");  // fixed "C" number form
  EXPECT_EQ(platform::Format(system.Translate("fmt.rich"), 2, 10), "<size=80>2/</size>10");
  // A plural block is not a placeholder: formatting leaves it for the expansion.
  EXPECT_EQ(platform::Format(system.Translate("item.stuff.cups"), 1), "{:p:Cup|Cups:p:}");
  tables->SelectLocale(1);
  EXPECT_EQ(platform::Format(system.Translate("ui.level"), 7), "Уровень 7");
}

TEST_F(LocalizationSystemTest, TheGoalTextTakesTheFirstOptionForOneAndTheLastForMore) {
  // The system returns the block unexpanded; the caller splits it and picks the front or back
  // option by the count.
  const auto options = PluralInterpretator::Interpretate(system.Translate("item.stuff.cups"));
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options.front(), "Cup");
  EXPECT_EQ(options.back(), "Cups");
  // Without a block the translation is used as it is.
  EXPECT_TRUE(PluralInterpretator::Interpretate(system.Translate("ui.title")).empty());
}

TEST_F(LocalizationSystemTest, CurrentLocaleIsComparesTheSelectedLocalesEnglishName) {
  EXPECT_FALSE(system.CurrentLocaleIs(SystemLanguage::English));  // nothing selected yet
  EXPECT_EQ(system.CurrentLocaleCode(), "");
  tables->SelectLocale(1);
  EXPECT_TRUE(system.CurrentLocaleIs(SystemLanguage::Russian));
  EXPECT_FALSE(system.CurrentLocaleIs(SystemLanguage::English));
  // Unknown must match no locale, even while one is selected.
  EXPECT_FALSE(system.CurrentLocaleIs(SystemLanguage::Unknown));
  EXPECT_EQ(system.CurrentLocaleCode(), "ru");
  tables->SelectLocale(0);
  EXPECT_TRUE(system.CurrentLocaleIs(SystemLanguage::English));
}

TEST_F(LocalizationSystemTest, SetLocaleSelectsAndRaisesOnLocalizationChangedBeforeItsTaskEnds) {
  std::vector<std::string> seen;
  // The handler translates during the event, so "Заголовок" in the list proves that the new locale
  // is already in force when the event is raised.
  platform::ScopedConnection c =
      system.OnLocalizationChanged.Subscribe([&] { seen.push_back(system.Translate("ui.title")); });
  auto task = system.SetLocale(1);
  // The tables are already initialised, so nothing is left to wait for when the call returns.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(seen, (std::vector<std::string>{"Заголовок"}));
  system.ChangeLocale(0);
  system.ChangeLocale(0);  // already selected: no change to report
  EXPECT_EQ(seen, (std::vector<std::string>{"Заголовок", "Title"}));
}

TEST_F(LocalizationSystemTest, ABadLocaleIndexThrowsAtTheCall) {
  // Two locales make 0 and 1 the valid indexes. The exception comes from the call itself, not
  // through the returned task, and the selection stays empty.
  EXPECT_THROW(system.SetLocale(2), std::out_of_range);
  EXPECT_THROW(system.ChangeLocale(-1), std::out_of_range);
  EXPECT_EQ(tables->SelectedLocale(), nullptr);
}

TEST(LocalizationSystemInitTest, SetLocaleWaitsForTheTablesInitialisation) {
  auto tables = l10n_test::MakeTables(false);
  LocalizationSystem system(tables);
  int changes = 0;
  platform::ScopedConnection c = system.OnLocalizationChanged.Subscribe([&] { ++changes; });
  // Both requests are made before initialisation, so neither selects anything yet. Completing it
  // carries them out: the first selects Russian and raises the one change, the second finds it
  // already selected.
  auto task = system.SetLocale(1);
  system.ChangeLocale(1);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(tables->SelectedLocale(), nullptr);
  EXPECT_EQ(changes, 0);

  tables->CompleteInitialization();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(tables->SelectedLocale()->code, "ru");
  EXPECT_EQ(changes, 1);  // the second selection of the same locale changes nothing
}

TEST(LocalizationSystemLifetimeTest, DisposeStopsForwardingTheLocaleChange) {
  auto tables = l10n_test::MakeTables();
  int changes = 0;
  {
    LocalizationSystem system(tables);
    platform::ScopedConnection c = system.OnLocalizationChanged.Subscribe([&] { ++changes; });
    // This change is counted; the one after Dispose and the one after the system's destruction are
    // not, which leaves the total at 1.
    tables->SelectLocale(1);
    system.Dispose();
    tables->SelectLocale(0);
  }
  tables->SelectLocale(1);  // the system is gone; its handler must be too
  EXPECT_EQ(changes, 1);
  // The count of 1 alone could come from a handler that ignores calls; zero handlers shows that
  // the system really unsubscribed from the tables, which outlive it.
  EXPECT_EQ(tables->OnSelectedLocaleChanged.HandlerCount(), 0u);
}

TEST(LocalizationSystemLifetimeTest, MissingTablesAreAnArgumentNullError) {
  EXPECT_THROW(LocalizationSystem(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
