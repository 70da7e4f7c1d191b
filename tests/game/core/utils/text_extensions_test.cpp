/*
 * Checks the blank test for strings and the two ways of writing a map as text. ParseViaSlash puts
 * slashes between entries, while ToDebugString wraps them in braces and ends each with a comma.
 * Both walk the entries in the container's own order and share the same rules for turning values
 * into text. The last test feeds them other containers and value types to show that they do not
 * depend on one map class.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/utils/dictionary_extensions.h"
#include "game/core/utils/string_extensions.h"

namespace game {
namespace {

TEST(StringExtensions, IsEmptyForMissingEmptyAndWhiteSpaceOnlyTexts) {
  struct Case {
    std::string text;
    bool empty;
  };
  // White space is judged by whole UTF-8 characters, not single bytes: C2 A0 counts as blank but
  // C2 A1 does not, although both begin with C2.
  const Case cases[] = {
      {"", true},
      {"   ", true},
      {" \t\r\n", true},
      {"\xC2\xA0", true},          // a no-break space
      {"\xE3\x80\x80 ", true},     // an ideographic space
      {"a", false},
      {"  a  ", false},
      {"\xC2\xA1", false},         // an inverted exclamation mark shares the first byte of a no-break space
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtensions::IsEmpty(c.text), c.empty) << "'" << c.text << "'";
  EXPECT_TRUE(StringExtensions::IsEmpty(nullptr));
  // A typed null pointer needs its own check, since building a std::string from one is undefined
  // behaviour.
  EXPECT_TRUE(StringExtensions::IsEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtensions::IsEmpty(std::optional<std::string>{}));
  EXPECT_FALSE(StringExtensions::IsEmpty(std::optional<std::string>{"x"}));
  EXPECT_FALSE(StringExtensions::IsEmpty("x"));
}

// Written by name inside an entry, so MainScreen appears as "MainScreen" and not as 1.
enum class Step { Loading, MainScreen };
using Entry = std::pair<std::string, std::variant<int32_t, int64_t, float, bool, std::string, Step>>;
using EntryList = std::vector<Entry>;

TEST(DictionaryExtensions, ParseViaSlashJoinsEntriesInTheirOrderWithoutALeadingSlash) {
  struct Case {
    EntryList map;
    std::string expected;
  };
  // Booleans are written with a capital letter, and floats without trailing zeros. An entry with
  // an empty text keeps its key and colon, so it is not dropped from the list.
  const Case cases[] = {
      {{}, ""},
      {{{"step", int32_t{1}}}, "step:1"},
      {{{"a", int32_t{1}}, {"b", std::string("x")}}, "a:1/b:x"},
      {{{"z", int32_t{1}}, {"a", int32_t{2}}}, "z:1/a:2"},  // the map's order, not sorted
      {{{"f", 1.5f}, {"t", true}, {"n", false}, {"l", int64_t{-7}}}, "f:1.5/t:True/n:False/l:-7"},
      {{{"step", Step::MainScreen}}, "step:MainScreen"},
      {{{"empty", std::string()}}, "empty:"},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryExtensions::ParseViaSlash(c.map), c.expected);
}

TEST(DictionaryExtensions, ToDebugStringBracesEveryEntryAndKeepsTheLastComma) {
  struct Case {
    EntryList map;
    std::string expected;
  };
  // The comma follows each entry, the last included, so one entry gives "{k:v,}" and an empty map
  // just the braces.
  const Case cases[] = {
      {{}, "{}"},
      {{{"k", std::string("v")}}, "{k:v,}"},
      {{{"a", int32_t{1}}, {"b", int32_t{2}}}, "{a:1,b:2,}"},
      {{{"ratio", 0.25f}, {"on", true}}, "{ratio:0.25,on:True,}"},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryExtensions::ToDebugString(c.map), c.expected);
}

TEST(DictionaryExtensions, AnyMapShapeWorksAndMissingValuesWriteNothing) {
  // std::map orders by key, so "a" comes first although "b" was listed first.
  const std::map<std::string, std::string> sorted{{"b", "2"}, {"a", "1"}};
  EXPECT_EQ(DictionaryExtensions::ParseViaSlash(sorted), "a:1/b:2");
  // An empty optional still writes its key and colon, with nothing after them.
  const std::vector<std::pair<std::string, std::optional<int>>> optional{{"set", 3}, {"unset", std::nullopt}};
  EXPECT_EQ(DictionaryExtensions::ParseViaSlash(optional), "set:3/unset:");
  // Offers its pairs only through Entries(), with no begin or end of its own, so the helper has to
  // fetch them there.
  struct WithEntries {
    const EntryList& Entries() const { return entries; }
    EntryList entries;
  };
  const WithEntries parameters{{{"x", int32_t{4}}}};
  EXPECT_EQ(DictionaryExtensions::ToDebugString(parameters), "{x:4,}");
  // Keys need not be strings, and a whole double such as 100.0 is written as "100".
  const std::map<int, double> numbers{{1, 0.1}, {2, 100.0}};
  EXPECT_EQ(DictionaryExtensions::ToDebugString(numbers), "{1:0.1,2:100,}");
}

}  // namespace
}  // namespace game
