#pragma once
// Text runs: a label's text cut into lines of uniformly styled pieces, with the rich-text tags
// read out of it.
//
//   auto plain = ParseTextRuns("Level\n3", {48, Color::White(), false});          // two lines
//   auto rich = ParseTextRuns("Get <b>3</b> <color=#FFD000>stars</color>", base, RichText::On);
//
// Tags (RichText::On): `<b>`..`</b>`, `<size=N>`..`</size>` (N canvas units), `<color=#RRGGBB>` or
// `<color=#RRGGBBAA>`..`</color>`, nested to any depth and carried across line breaks. A closing tag
// ends the innermost open tag of its kind, so `<b>a<color=#FF0000>b</b>c</color>` keeps c red and
// not bold. Anything that is not one of these tags exactly (an unknown name, a bad number or
// colour, a closing tag with nothing open, a '<' with no '>') is text and drawn as written.
// RichText::Off leaves every character as text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform::gui {

enum class RichText { Off, On };

struct TextStyle {
  float size = 36.0f;  // canvas units
  Color color = Color::White();
  bool bold = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;

  bool operator==(const TextRun&) const = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // empty for an empty line

  bool operator==(const TextLine&) const = default;
};

std::vector<TextLine> ParseTextRuns(std::string_view text, const TextStyle& base, RichText rich = RichText::Off);

// Every run's size times `factor` (best fit shrinks tagged sizes with the label's own).
void ScaleTextSizes(std::vector<TextLine>& lines, float factor);

// Width of a piece of text in one style, in the same units as the wrap width.
using TextMeasure = std::function<float(std::string_view text, const TextStyle& style)>;

// Breaks a line at spaces so that no line is wider than maxWidth, keeping each run's style. A word
// wider than maxWidth stays whole on a line of its own. Spaces at a break are dropped. maxWidth <= 0
// leaves the line as it is.
std::vector<TextLine> WrapTextLine(const TextLine& line, float maxWidth, const TextMeasure& measure);

}  // namespace platform::gui
