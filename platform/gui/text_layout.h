#pragma once
// Text layout: lines of runs wrapped to a width and measured, and the best-fit search, in canvas
// units and apart from any renderer (a test passes its own metrics).
//
//   TextMetrics metrics = FontMetrics(fonts, 1.0f);                  // DejaVu, measured at 1 px per unit
//   TextBlock block = LayoutText(ParseTextRuns(text, style), 400, metrics);
//   float size = BestFitSize(text, style, RichText::On, {400, 120}, 10, 48, metrics);
//
// A line is as tall as the tallest run in it, and an empty line as tall as the base style's line.
#include <string_view>

#include "platform/base/vector.h"
#include "platform/gui/text_runs.h"

namespace platform::render {
class FontLibrary;
}

namespace platform::gui {

struct TextMetrics {
  TextMeasure width;
  std::function<float(const TextStyle& style)> lineHeight;
};

// Metrics of the bundled fonts when `pixelsPerUnit` screen pixels make one canvas unit.
TextMetrics FontMetrics(render::FontLibrary& fonts, float pixelsPerUnit);

struct LaidOutLine {
  TextLine line;
  float width = 0.0f;
  float height = 0.0f;
};

struct TextBlock {
  std::vector<LaidOutLine> lines;
  Vector2 size;  // widest line, total height
};

// maxWidth <= 0: no wrapping.
TextBlock LayoutText(const std::vector<TextLine>& lines, const TextStyle& base, float maxWidth,
                     const TextMetrics& metrics);

// The largest whole size in [minSize, maxSize] at which the text, wrapped to the box's width, fits
// the box; minSize when none does. Tagged sizes scale with it.
float BestFitSize(std::string_view text, const TextStyle& base, RichText rich, Vector2 box, float minSize,
                  float maxSize, const TextMetrics& metrics);

}  // namespace platform::gui
