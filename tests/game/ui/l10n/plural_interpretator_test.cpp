#include "game/ui/l10n/plural_interpretator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Texts = std::vector<std::string>;

TEST(PluralInterpretatorTest, ExpandsTheFirstBlockIntoOneTextPerOption) {
  struct Case {
    const char* text;
    Texts expected;
  };
  const Case cases[] = {
      {"{:p:berry|berries:p:}", {"berry", "berries"}},
      {"Find 3 {:p:cat|cats:p:}!", {"Find 3 cat!", "Find 3 cats!"}},
      {"{:p:one|two|three:p:} left", {"one left", "two left", "three left"}},
      {"{:p:only:p:}", {"only"}},
      {"a{:p:x|:p:}b", {"axb", "ab"}},  // an empty last option is prefix and suffix alone
      {"a{:p:|x:p:}b", {"ab", "axb"}},
      {"a{:p:||:p:}b", {"ab", "ab", "ab"}},
      {"{:p::p:}", {""}},  // one empty option
      {"{0} {:p:cat|cats:p:}", {"{0} cat", "{0} cats"}},  // placeholders stay for the caller
      {"{:p:a|b:p:} and {:p:c|d:p:}", {"a and {:p:c|d:p:}", "b and {:p:c|d:p:}"}},  // only the first block
      {"{:p:Черника|Черника:p:}", {"Черника", "Черника"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PluralInterpretator::Interpretate(c.text), c.expected) << c.text;
}

TEST(PluralInterpretatorTest, TextsWithoutACompleteBlockGiveNoOptions) {
  const char* cases[] = {
      "",
      "Berries",
      "{0} of {1}",
      "a:p:b",             // the marker alone
      "{:p:a|b",           // no close
      "a|b:p:}",           // no open
      "{:p:}",             // the markers overlap: the close starts inside the open
      "{:p:|:p",           // close cut short
      "x:p:}{:p:a|b:p:}",  // the first close comes before the open
      ":p:} {:p:",
  };
  for (const char* text : cases) EXPECT_EQ(PluralInterpretator::Interpretate(text), Texts{}) << text;
}

}  // namespace
}  // namespace game
