#include "platform/gui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/font_library.h"

namespace platform::gui {

namespace {

int PixelSize(float size, float pixelsPerUnit) { return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit))); }

render::FontWeight WeightOf(const TextStyle& style) {
  return style.bold ? render::FontWeight::Bold : render::FontWeight::Regular;
}

}  // namespace

TextMetrics FontMetrics(render::FontLibrary& fonts, float pixelsPerUnit) {
  // The metrics outlive this call inside labels' layout; they borrow the library, which the
  // renderer or GuiSystem keeps for the frame.
  render::FontLibrary* library = &fonts;
  TextMetrics metrics;
  metrics.width = [library, pixelsPerUnit](std::string_view text, const TextStyle& style) {
    return library->MeasureText(text, PixelSize(style.size, pixelsPerUnit), WeightOf(style)).x / pixelsPerUnit;
  };
  metrics.lineHeight = [library, pixelsPerUnit](const TextStyle& style) {
    return static_cast<float>(library->LineHeight(PixelSize(style.size, pixelsPerUnit), WeightOf(style))) /
           pixelsPerUnit;
  };
  return metrics;
}

TextBlock LayoutText(const std::vector<TextLine>& lines, const TextStyle& base, float maxWidth,
                     const TextMetrics& metrics) {
  TextBlock block;
  const float baseHeight = metrics.lineHeight ? metrics.lineHeight(base) : base.size;
  for (const TextLine& source : lines) {
    for (TextLine& part : WrapTextLine(source, maxWidth, metrics.width)) {
      LaidOutLine line;
      line.height = part.runs.empty() ? baseHeight : 0.0f;
      for (const TextRun& run : part.runs) {
        line.width += metrics.width ? metrics.width(run.text, run.style) : 0.0f;
        line.height = std::max(line.height, metrics.lineHeight ? metrics.lineHeight(run.style) : run.style.size);
      }
      line.line = std::move(part);
      block.size.x = std::max(block.size.x, line.width);
      block.size.y += line.height;
      block.lines.push_back(std::move(line));
    }
  }
  return block;
}

float BestFitSize(std::string_view text, const TextStyle& base, RichText rich, Vector2 box, float minSize,
                  float maxSize, const TextMetrics& metrics) {
  const std::vector<TextLine> parsed = ParseTextRuns(text, base, rich);
  const auto fits = [&](float size) {
    std::vector<TextLine> lines = parsed;
    ScaleTextSizes(lines, base.size > 0.0f ? size / base.size : 1.0f);
    TextStyle style = base;
    style.size = size;
    const TextBlock block = LayoutText(lines, style, box.x, metrics);
    // A word wider than the box overflows whatever the wrap does, so the width is checked too.
    return block.size.x <= box.x + 1e-3f && block.size.y <= box.y + 1e-3f;
  };
  int low = static_cast<int>(std::ceil(minSize));
  int high = static_cast<int>(std::floor(maxSize));
  if (high < low) return minSize;
  if (!fits(static_cast<float>(low))) return minSize;
  // Larger text needs at least as much room (wrapping aside), so a binary search finds the edge.
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (fits(static_cast<float>(middle))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return static_cast<float>(low);
}

}  // namespace platform::gui
