// Rich-text tags read into styled runs: nesting, closing rules, and everything that stays text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/text_runs.h"

namespace {

using namespace platform;
using namespace platform::gui;

// Size, colour, bold. Every field differs from what the tags below set, so a tag that is ignored
// shows up in the comparison.
const TextStyle kBase{36.0f, Color::White(), false};
const Color kRed = Color::FromBytes(255, 0, 0);
// The same bytes as #FFD00080 below: the optional fourth pair of digits is alpha, 0x80 = 128.
const Color kGold = Color::FromBytes(255, 208, 0, 128);

TextStyle With(float size, Color color, bool bold) { return {size, color, bold}; }

struct Case {
  std::string text;
  std::vector<TextRun> runs;  // of the first line
};

TEST(RichTextTest, TagsBecomeStylesAndMalformedTagsStayText) {
  // A tag that cannot be read joins the text around it with no run of its own. Sizes must be
  // numbers above zero; colours need # and six or eight hex digits, so both the three-digit form
  // and names stay text. An empty tag pair leaves a line without runs, not an empty run.
  const std::vector<Case> cases = {
      {"plain", {{"plain", kBase}}},
      {"a <b>bold</b> word", {{"a ", kBase}, {"bold", With(36, Color::White(), true)}, {" word", kBase}}},
      {"<size=50>big</size>", {{"big", With(50, Color::White(), false)}}},
      {"<size=12.5>x</size>", {{"x", With(12.5f, Color::White(), false)}}},
      {"<color=#FF0000>red</color>", {{"red", With(36, kRed, false)}}},
      {"<color=#FFD00080>gold</color>", {{"gold", With(36, kGold, false)}}},
      {"<b><size=20><color=#FF0000>all</color></size></b>", {{"all", With(20, kRed, true)}}},
      // Nested tags of one kind restore the outer one when the inner closes.
      {"<size=10>a<size=20>b</size>c</size>",
       {{"a", With(10, Color::White(), false)}, {"b", With(20, Color::White(), false)}, {"c", With(10, Color::White(), false)}}},
      // A closing tag ends its own kind only, even out of order.
      {"<b>a<color=#FF0000>b</b>c</color>d",
       {{"a", With(36, Color::White(), true)}, {"b", With(36, kRed, true)}, {"c", With(36, kRed, false)}, {"d", kBase}}},
      {"unclosed <b>bold", {{"unclosed ", kBase}, {"bold", With(36, Color::White(), true)}}},
      {"</b>stray", {{"</b>stray", kBase}}},
      {"<i>unknown</i>", {{"<i>unknown</i>", kBase}}},
      {"<size=abc>x", {{"<size=abc>x", kBase}}},
      {"<size=0>x", {{"<size=0>x", kBase}}},
      {"<color=#F00>x", {{"<color=#F00>x", kBase}}},
      {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase}}},
      {"<color=red>x", {{"<color=red>x", kBase}}},
      {"1 < 2 <b>ok</b>", {{"1 < 2 ", kBase}, {"ok", With(36, Color::White(), true)}}},
      {"a<b", {{"a<b", kBase}}},
      {"<b></b>", {}},
  };
  for (const Case& c : cases) {
    const std::vector<TextLine> lines = ParseTextRuns(c.text, kBase, RichText::On);
    // Even "<b></b>" must give one line. Without this check lines[0] would read past the end of an
    // empty result.
    ASSERT_FALSE(lines.empty()) << c.text;
    EXPECT_EQ(lines[0].runs, c.runs) << c.text;
  }
}

TEST(RichTextTest, StylesCarryAcrossLineBreaks) {
  // The break ends a line but not the bold, which runs on until its closing tag. The newline
  // itself belongs to neither run.
  const auto lines = ParseTextRuns("<b>one\ntwo</b>\nthree", kBase, RichText::On);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"one", With(36, Color::White(), true)}}));
  EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{"two", With(36, Color::White(), true)}}));
  EXPECT_EQ(lines[2].runs, (std::vector<TextRun>{{"three", kBase}}));
}

TEST(RichTextTest, WithRichTextOffTagsAreText) {
  // With the switch off nothing is parsed, so even well-formed tags come back in one run with the
  // base style.
  const auto lines = ParseTextRuns("<b>x</b>", kBase, RichText::Off);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"<b>x</b>", kBase}}));
}

TEST(RichTextTest, BoldBaseStaysBoldAfterAClosingTag) {
  const TextStyle bold{36.0f, Color::White(), true};
  const auto lines = ParseTextRuns("<b>a</b>b", bold, RichText::On);
  // Closing the tag returns to the base style, which is bold here, and does not simply turn bold
  // off. Both letters then share one style and are joined into a single run.
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"ab", bold}}));
}

TEST(RichTextTest, CyrillicTextPassesThroughUntouched) {
  // Each of these letters takes two bytes in UTF-8, so the parser must cut only at tags. The space
  // before the tag stays with the first run.
  const auto lines = ParseTextRuns("Уровень <b>3</b>", kBase, RichText::On);
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"Уровень ", kBase}, {"3", With(36, Color::White(), true)}}));
}

}  // namespace
