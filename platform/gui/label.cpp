/*
 * Measures styled text and draws it run by run inside the node's rectangle. The text is parsed
 * into lines of runs, laid out against the rect's width, then walked from the top line down. Draw
 * takes its metrics at the screen's pixel density and divides texture sizes and ascents by it, so
 * placement stays in canvas units until a run is handed to the renderer. The measuring methods use
 * whatever metrics the caller passes.
 */
#include "platform/gui/label.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include <SDL_ttf.h>

#include "platform/render/font_library.h"
#include "platform/render/renderer.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture.h"

namespace platform::gui {

namespace {

bool IsAxisAligned(const Matrix2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

render::FontWeight WeightOf(const TextStyle& style) {
  return style.bold ? render::FontWeight::Bold : render::FontWeight::Regular;
}

// At least one pixel, so a tiny scale never asks for a zero-sized font. A size of 36 at 1.5 pixels
// per unit gives 54.
int PixelsFor(float size, float pixelsPerUnit) { return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit))); }

}  // namespace

Label::Label() {
  _color = Color::FromBytes(50, 50, 50);
  _raycastTarget = false;
}

void Label::SetBestFit(bool bestFit, float minSize, float maxSize) {
  // The check comes before any assignment, so a throw leaves the old settings intact. It also
  // keeps _maxSize at 1 or more, which Draw divides by.
  if (minSize < 1.0f || minSize > maxSize) {
    throw ArgumentException(Format("Label::SetBestFit: sizes {0}..{1} must satisfy 1 <= min <= max", minSize, maxSize));
  }
  _bestFit = bestFit;
  _minSize = minSize;
  _maxSize = maxSize;
}

std::vector<TextLine> Label::Lines() const { return ParseTextRuns(_text, BaseStyle(_fontSize), Rich()); }

float Label::ResolvedFontSize(const TextMetrics& metrics) const {
  if (!_bestFit) return _fontSize;
  return BestFitSize(_text, BaseStyle(_maxSize), Rich(), DrawRect().Size(), _minSize, _maxSize, metrics);
}

Vector2 Label::PreferredSize(const TextMetrics& metrics) const {
  const float size = _bestFit ? _maxSize : _fontSize;
  const std::vector<TextLine> lines = ParseTextRuns(_text, BaseStyle(size), Rich());
  // Two layouts are needed: a wrap width of 0 measures the unwrapped width, and the rect's current
  // width gives the height. The height therefore has to be asked for again after the rect's width
  // changes.
  const float width = LayoutText(lines, BaseStyle(size), 0.0f, metrics).size.x;
  const float height = LayoutText(lines, BaseStyle(size), DrawRect().width, metrics).size.y;
  return {width, height};
}

void Label::Draw(const GraphicDrawContext& context) {
  if (_text.empty() || context.alpha <= 0.0f) return;
  const float pixelsPerUnit = context.PixelsPerUnit();
  if (pixelsPerUnit <= 0.0f) return;
  render::TextCache& text = context.renderer.Text();
  const TextMetrics metrics = FontMetrics(text.Fonts(), pixelsPerUnit);
  const platform::Rect rect = DrawRect();

  const float size = ResolvedFontSize(metrics);
  // Best fit shrinks tagged sizes in step with the label's own (they are written against maxSize).
  std::vector<TextLine> lines = ParseTextRuns(_text, BaseStyle(_bestFit ? _maxSize : size), Rich());
  // With a maximum of 72 and a fitted size of 36, a run tagged 36 is drawn at 18.
  if (_bestFit) ScaleTextSizes(lines, size / _maxSize);
  const TextBlock block = LayoutText(lines, BaseStyle(size), rect.width, metrics);

  // Here y points up, so this is the block's upper edge and lines are placed downwards from it. A
  // middle-aligned block taller than the rect spills equally above and below.
  float top = rect.Center().y + block.size.y * 0.5f;
  if (_vertical == VerticalAlignment::Top) top = rect.YMax();
  if (_vertical == VerticalAlignment::Bottom) top = rect.YMin() + block.size.y;
  render::FontLibrary& fonts = text.Fonts();
  const auto ascent = [&](const TextStyle& style, int pixels) {
    render::Font* font = fonts.Get(pixels, WeightOf(style));
    // Converted back to canvas units; a font that cannot be had counts as zero ascent.
    return font ? static_cast<float>(TTF_FontAscent(font->Native())) / pixelsPerUnit : 0.0f;
  };
  for (const LaidOutLine& line : block.lines) {
    float x = rect.XMin();
    if (_alignment == TextAlignment::Center) x = rect.Center().x - line.width * 0.5f;
    if (_alignment == TextAlignment::Right) x = rect.XMax() - line.width;
    // Runs of mixed sizes share the line's baseline: each hangs lower by what its ascent lacks.
    float lineAscent = 0.0f;
    // The tallest ascent must be known before any run is placed, hence two passes over the line.
    for (const TextRun& run : line.line.runs) {
      lineAscent = std::max(lineAscent, ascent(run.style, PixelsFor(run.style.size, pixelsPerUnit)));
    }
    for (const TextRun& run : line.line.runs) {
      const int pixels = PixelsFor(run.style.size, pixelsPerUnit);
      const std::shared_ptr<render::Texture> texture = text.Render(run.text, pixels, WeightOf(run.style));
      // A run without a texture does not advance x, so the next run takes its place.
      if (!texture) continue;
      const float width = static_cast<float>(texture->Width()) / pixelsPerUnit;
      const float height = static_cast<float>(texture->Height()) / pixelsPerUnit;
      // With a line ascent of 30, a run of ascent 20 starts 10 units lower, which puts both on one
      // baseline.
      const float runTop = top - (lineAscent - ascent(run.style, pixels));
      const platform::Rect local{x, runTop - height, width, height};
      const platform::Color tint = context.Tint(run.style.color);
      if (IsAxisAligned(context.toScreen) && context.toScreen.a > 0.0f && context.toScreen.d > 0.0f) {
        // Whole pixels at the glyphs' own size keep text sharp.
        const Vector2 corner = context.toScreen.Apply(local.Min());
        // Only the corner is rounded; the size is the texture's own, so its pixels are not
        // resampled. A run can land up to half a pixel from its laid-out place on each axis.
        context.renderer.DrawTexture(*texture,
                                     platform::Rect(std::round(corner.x), std::round(corner.y),
                                                    static_cast<float>(texture->Width()),
                                                    static_cast<float>(texture->Height())),
                                     tint);
      } else {
        context.renderer.DrawTexture(*texture, context.toScreen, local, tint);
      }
      x += width;
    }
    top -= line.height;
  }
}

}  // namespace platform::gui
