/*
 * Wraps single lines with WrapTextLine at several widths, measuring text by its length instead of
 * with a real font, and compares the lines that come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/text_runs.h"

namespace platform::gui {
namespace {

// One unit per character, so widths read as character counts.
float Monospace(std::string_view text, const TextStyle&) { return static_cast<float>(text.size()); }

// Joins the runs of each line, so a comparison does not depend on how a line is divided into runs.
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    out.push_back(text);
  }
  return out;
}

TEST(WrapTextLine, BreaksAtSpacesToFitTheWidth) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> expected;
  };
  // At width 10 "tap accept" (3 + 1 + 6) fits exactly, so a line may be as wide as the limit. The
  // spaces at a break are dropped, both of them in the double case. Width 0 leaves the text whole,
  // and empty text still gives one line.
  const Case cases[] = {
      {"tap accept to agree", 100, {"tap accept to agree"}},
      {"tap accept to agree", 10, {"tap accept", "to agree"}},
      {"tap accept to agree", 6, {"tap", "accept", "to", "agree"}},
      {"unbreakable", 4, {"unbreakable"}},  // a long word stays whole
      {"two  spaces", 4, {"two", "spaces"}},
      {"no wrap", 0, {"no wrap"}},
      {"", 5, {""}},
  };
  for (const auto& c : cases) {
    const TextLine line{{{c.text, TextStyle{}}}};
    EXPECT_EQ(Texts(WrapTextLine(line, c.width, Monospace)), c.expected) << c.text << " at " << c.width;
  }
}

TEST(WrapTextLine, KeepsEachRunsStyleAcrossABreak) {
  TextStyle bold;
  bold.bold = true;
  const TextLine line{{{"plain words ", TextStyle{}}, {"bold words", bold}}};
  const auto lines = WrapTextLine(line, 12, Monospace);
  // The first run is 12 wide with its trailing space, which the break removes.
  ASSERT_EQ(Texts(lines), (std::vector<std::string>{"plain words", "bold words"}));
  EXPECT_FALSE(lines[0].runs[0].style.bold);
  EXPECT_TRUE(lines[1].runs[0].style.bold);
}

}  // namespace
}  // namespace platform::gui
