#pragma once
// Text runs: a label's text cut into lines of uniformly styled pieces. This is where rich text
// (`<b>`, `<size=N>`, `<color=#RRGGBB>`, nested) will be parsed; today the text is plain, so every
// line is one run in the label's own style and tags draw as written.
//
//   auto lines = ParseTextRuns("Level\n3", {48, Color::White(), false});   // two lines, one run each
#include <functional>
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

// Width of a piece of text in one style, in the same units as the wrap width.
using TextMeasure = std::function<float(std::string_view text, const TextStyle& style)>;

// Breaks a line at spaces so that no line is wider than maxWidth, keeping each run's style. A word
// wider than maxWidth stays whole on a line of its own. Spaces at a break are dropped. maxWidth <= 0
// leaves the line as it is.
std::vector<TextLine> WrapTextLine(const TextLine& line, float maxWidth, const TextMeasure& measure);

}  // namespace platform::gui
