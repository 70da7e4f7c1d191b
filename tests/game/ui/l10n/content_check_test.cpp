// Checks the shipped string tables under content/l10n against the code and the other content: every
// key the game's sources or content files name exists in every locale, the locales hold the same keys,
// and the texts keep the rules the code relies on (placeholders, plural blocks, the key table's names).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/l10n/localization_system.h"
#include "game/ui/l10n/plural_interpretator.h"
#include "platform/content/content_store.h"
#include "platform/json/json_text.h"
#include "platform/l10n/string_tables.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::l10n::StringTables;

// The order counts: the table test compares this vector element by element with what TableNames
// returns.
const std::vector<std::string> kTables = {"item", "simple", "ui"};
const std::vector<std::string> kLocales = {"en", "ru"};

// Reads in binary mode so that the bytes stay as stored. A file that cannot be opened gives an
// empty string and no error, so the callers that scan sources keep a minimum key count as a guard.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "ui.x", "item.stuff.cups", "simple.sec": a table name and at least one more segment.
bool LooksLikeKey(std::string_view text) {
  // The prefix match is case-sensitive, and everything after the first dot must be letters,
  // digits, underscores or single dots. "ui.a.b" passes; "ui", "ui.", "ui..a" and "ui.a-b" do not.
  // A literal of this shape is treated as a key whatever it is used for, so it needs a text in
  // every locale.
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  const auto table = text.substr(0, dot);
  if (table != "ui" && table != "item" && table != "simple") return false;
  size_t segment = 0;
  for (size_t i = dot + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (segment == 0) return false;
      segment = 0;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      ++segment;
    } else {
      return false;
    }
  }
  return segment > 0;
}

// Every string literal of a C++ source that looks like a key.
void CollectCodeKeys(const std::string& source, const std::string& where, std::map<std::string, std::string>& keys) {
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\'') {  // skip character literals such as '"'
      // With the opening quote at i, a plain character closes at i + 2 and an escaped one at i + 3
      // or later; starting there keeps '\'' from ending at its own escaped quote. A closing quote
      // more than four places away means this was no character literal, so only the apostrophe
      // itself is passed over.
      const size_t close = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
      if (close != std::string::npos && close - i <= 4) i = close;
      continue;
    }
    if (source[i] != '"') continue;
    // A backslash moves two characters on, so an escaped quote does not end the literal. The scan
    // then resumes after the closing quote, which keeps opening and closing quotes from being
    // swapped.
    size_t end = i + 1;
    while (end < source.size() && source[end] != '"') end += source[end] == '\\' ? 2 : 1;
    const std::string literal = source.substr(i + 1, end - i - 1);
    // emplace leaves an existing entry alone, so a key used in several files is reported with the
    // first one scanned.
    if (LooksLikeKey(literal)) keys.emplace(literal, where);
    i = end;
  }
}

// Walks arrays and objects recursively and looks at string values only. Iterating an object yields
// its values, so a key that appears as a member name is not collected.
void CollectJsonKeys(const platform::json::Json& value, const std::string& where,
                     std::map<std::string, std::string>& keys) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (LooksLikeKey(text)) keys.emplace(text, where);
  } else if (value.is_structured()) {
    for (const auto& item : value) CollectJsonKeys(item, where, keys);
  }
}

// "{N}" placeholders of a text, ignoring the escaped braces "{{" and "}}".
std::multiset<std::string> Placeholders(const std::string& text) {
  // A multiset, because the count matters and the order does not: a translation may move "{1}"
  // before "{0}", but dropping one of two "{0}" is a difference.
  std::multiset<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both characters of an escaped brace are consumed together. In "{{0}} is {0}" the first "{{"
    // and "}}" are stepped over and only the last "{0}" is recorded.
    if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
      ++i;
      continue;
    }
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    // At least one digit and a closing brace are required, so "{}", "{x}", the "{:p:" of a plural
    // block and an unfinished "{0" do not count.
    if (j > i + 1 && j < text.size() && text[j] == '}') found.insert(text.substr(i, j - i + 1));
  }
  return found;
}

// The store and the tables are static: they are loaded once before the first test of the suite and
// shared by all of them, so tests must only read them.
class ContentCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    store = std::make_unique<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
    tables = StringTables::Load(*store, {"en"});
  }
  static void TearDownTestSuite() {
    tables.reset();
    store.reset();
  }

  // A missing table is answered with one shared empty table, so a test reports differing keys
  // instead of following a null pointer. It is static because a reference to it is returned.
  static const platform::l10n::StringTable& TableOf(const std::string& locale, const std::string& table) {
    static const platform::l10n::StringTable empty;
    const auto* found = tables->FindTable(locale, table);
    return found ? *found : empty;
  }
  // Chooses the table by the system's own rule, from the key's first segment. A key stored in
  // another table is therefore not found, and the result is null.
  static const std::string* Find(const std::string& locale, const std::string& key) {
    return TableOf(locale, LocalizationSystem::GetTableById(key)).Find(key);
  }

  static std::unique_ptr<platform::content::ContentStore> store;
  static std::shared_ptr<StringTables> tables;
};

std::unique_ptr<platform::content::ContentStore> ContentCheckTest::store;
std::shared_ptr<StringTables> ContentCheckTest::tables;

TEST_F(ContentCheckTest, TheCatalogueShipsEnglishAsTheDefaultAndRussian) {
  const auto& catalog = tables->Catalog();
  EXPECT_EQ(catalog.Default().code, "en");
  // Must be an ASSERT: the next lines dereference both indexes.
  ASSERT_TRUE(catalog.IndexOf("en") && catalog.IndexOf("ru"));
  EXPECT_EQ(catalog.At(*catalog.IndexOf("en")).englishName, "English");
  EXPECT_EQ(catalog.At(*catalog.IndexOf("ru")).englishName, "Russian");
}

TEST_F(ContentCheckTest, EveryLocaleHasTheSameTablesAndTheSameKeys) {
  for (const auto& locale : kLocales) EXPECT_EQ(tables->TableNames(locale), kTables) << locale;
  for (const auto& table : kTables) {
    // English and Russian are named directly here and in the placeholder test, so a locale added
    // to kLocales is not compared until these tests are extended.
    EXPECT_EQ(TableOf("en", table).Keys(), TableOf("ru", table).Keys()) << table;
  }
}

TEST_F(ContentCheckTest, EveryKeyLivesInTheTableItsFirstSegmentNames) {
  for (const auto& locale : kLocales) {
    for (const auto& table : kTables) {
      for (const auto& key : TableOf(locale, table).Keys()) {
        // A lookup goes only to the table named by the first segment, so an entry such as
        // "ui.title" inside "item" could never be reached by its key.
        EXPECT_EQ(LocalizationSystem::GetTableById(key), table) << locale << ": " << key;
      }
    }
  }
}

TEST_F(ContentCheckTest, EveryKeyTheCodeOrTheContentNamesExistsInEveryLocale) {
  std::map<std::string, std::string> used;  // key -> first file that names it
  const fs::path sources = fs::path(HIDEAWAY_SOURCE_DIR) / "game";
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    CollectCodeKeys(ReadFile(entry.path()), fs::relative(entry.path(), HIDEAWAY_SOURCE_DIR).string(), used);
  }
  const fs::path content = HIDEAWAY_CONTENT_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const auto relative = fs::relative(entry.path(), content);
    // The string tables are the thing being checked, not a user of keys, so their folder is left
    // out of the scan.
    if (*relative.begin() == "l10n") continue;
    const std::string where = "content/" + relative.string();
    CollectJsonKeys(platform::json::ParseText(ReadFile(entry.path()), where), where, used);
  }

  // Guards against an empty pass: if the scan collected little or nothing, the loop below would
  // succeed without checking much.
  ASSERT_GE(used.size(), 193u) << "the key table itself should be among the sources";
  for (const auto& [key, where] : used) {
    for (const auto& locale : kLocales) {
      EXPECT_NE(Find(locale, key), nullptr) << key << " (" << where << ") in " << locale;
    }
  }
}

TEST_F(ContentCheckTest, TheKeyTableNamesEachKeyByTheRule) {
  const std::string header = ReadFile(fs::path(HIDEAWAY_SOURCE_DIR) / "game/ui/l10n/localization_ids.h");
  const std::string marker = "static constexpr const char* ";
  std::set<std::string> keys;
  // Each declaration is read as text: the name runs from the marker to the next space, the key
  // lies between the next two double quotes. An entry spelled with other spacing in front of its
  // name is not seen, which the minimum count at the end is there to notice.
  for (size_t at = header.find(marker); at != std::string::npos; at = header.find(marker, at + 1)) {
    const size_t nameBegin = at + marker.size();
    const size_t nameEnd = header.find(' ', nameBegin);
    const size_t open = header.find('"', nameEnd);
    const size_t close = header.find('"', open + 1);
    const std::string name = header.substr(nameBegin, nameEnd - nameBegin);
    const std::string key = header.substr(open + 1, close - open - 1);
    std::string expected;
    // Dots become underscores and letters become capitals, so "item.stuff.cups" must be named
    // ITEM_STUFF_CUPS.
    for (char c : key) expected += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(name, expected) << key;
    EXPECT_TRUE(keys.insert(key).second) << key << " is listed twice";
  }
  EXPECT_GE(keys.size(), 193u);
}

TEST_F(ContentCheckTest, TextsAreNotEmptyAndKeepTheirPlaceholdersInEveryLocale) {
  for (const auto& table : kTables) {
    for (const auto& key : TableOf("en", table).Keys()) {
      const std::string* en = Find("en", key);
      const std::string* ru = Find("ru", key);
      if (!en || !ru) continue;  // reported by the key-set test
      EXPECT_FALSE(en->empty()) << key;
      EXPECT_FALSE(ru->empty()) << key;
      EXPECT_EQ(Placeholders(*en), Placeholders(*ru)) << key;
    }
  }
}

TEST_F(ContentCheckTest, PluralBlocksAreWellFormedAndOnlyInHiddenStuffTexts) {
  for (const auto& locale : kLocales) {
    for (const auto& table : kTables) {
      for (const auto& key : TableOf(locale, table).Keys()) {
        // The key was taken from this same table, so Find leads back to it as long as the key's
        // first segment names the table.
        const std::string& text = *Find(locale, key);
        // Searching for the bare marker also catches a half-written block such as "{:p:a|b", which
        // expands to no options and so fails the size check.
        if (text.find(":p:") == std::string::npos) continue;
        SCOPED_TRACE(locale + ": " + key);
        EXPECT_EQ(key.rfind("item.stuff.", 0), 0u) << "a plural block outside item.stuff";
        // One item takes the first option and more take the last, so a block needs both forms.
        EXPECT_EQ(PluralInterpretator::Interpretate(text).size(), 2u) << text;
      }
    }
  }
  // The loop above skips texts without a block; this one demands a block in every "item.stuff."
  // text, in each locale.
  for (const auto& key : TableOf("en", "item").Keys()) {
    if (key.rfind("item.stuff.", 0) != 0) continue;
    for (const auto& locale : kLocales) {
      const std::string* text = Find(locale, key);
      ASSERT_NE(text, nullptr) << key;
      EXPECT_EQ(PluralInterpretator::Interpretate(*text).size(), 2u) << locale << ": " << key << " lacks its forms";
    }
  }
}

}  // namespace
}  // namespace game
