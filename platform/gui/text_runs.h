#pragma once
// Text runs: a label's text cut into lines of uniformly styled pieces. This is where rich text
// (`<b>`, `<size=N>`, `<color=#RRGGBB>`, nested) will be parsed; today the text is plain, so every
// line is one run in the label's own style and tags draw as written.
//
//   auto lines = ParseTextRuns("Level\n3", {48, Color::White(), false});   // two lines, one run each
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform::gui {

struct TextStyle {
  float size = 36.0f;  // canvas units
  Color color = Color::White();
  bool bold = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

struct TextLine {
  std::vector<TextRun> runs;  // empty for an empty line
};

std::vector<TextLine> ParseTextRuns(std::string_view text, const TextStyle& base);

}  // namespace platform::gui
