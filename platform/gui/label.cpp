#include "platform/gui/label.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture.h"

namespace platform::gui {

namespace {

struct PlacedRun {
  std::shared_ptr<render::Texture> texture;
  Color color;
  float width = 0.0f;  // canvas units
};

bool IsAxisAligned(const Matrix2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

}  // namespace

Label::Label() {
  _color = Color::FromBytes(50, 50, 50);
  _raycastTarget = false;
}

void Label::Draw(const GraphicDrawContext& context) {
  if (_text.empty() || context.alpha <= 0.0f) return;
  const float pixelsPerUnit = context.PixelsPerUnit();
  if (pixelsPerUnit <= 0.0f) return;
  render::TextCache& text = context.renderer.Text();
  const platform::Rect rect = DrawRect();

  struct Line {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Line> lines;
  float totalHeight = 0.0f;
  const TextMeasure measure = [&](std::string_view piece, const TextStyle& style) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit)));
    const render::FontWeight weight = style.bold ? render::FontWeight::Bold : render::FontWeight::Regular;
    return text.MeasureText(piece, pixels, weight).x / pixelsPerUnit;
  };
  std::vector<TextLine> wrapped;
  for (const TextLine& source : Lines()) {
    for (TextLine& part : WrapTextLine(source, rect.width, measure)) wrapped.push_back(std::move(part));
  }
  for (const TextLine& source : wrapped) {
    Line line;
    // An empty line still takes the height of the label's own size.
    int linePixels = std::max(1, static_cast<int>(std::lround(_fontSize * pixelsPerUnit)));
    const render::FontWeight baseWeight = _bold ? render::FontWeight::Bold : render::FontWeight::Regular;
    line.height = static_cast<float>(text.Fonts().LineHeight(linePixels, baseWeight)) / pixelsPerUnit;
    for (const TextRun& run : source.runs) {
      const int pixels = std::max(1, static_cast<int>(std::lround(run.style.size * pixelsPerUnit)));
      const render::FontWeight weight = run.style.bold ? render::FontWeight::Bold : render::FontWeight::Regular;
      PlacedRun placed{text.Render(run.text, pixels, weight), run.style.color, 0.0f};
      if (!placed.texture) continue;
      placed.width = static_cast<float>(placed.texture->Width()) / pixelsPerUnit;
      line.width += placed.width;
      line.height = std::max(line.height, static_cast<float>(text.Fonts().LineHeight(pixels, weight)) / pixelsPerUnit);
      line.runs.push_back(std::move(placed));
    }
    totalHeight += line.height;
    lines.push_back(std::move(line));
  }

  float top = rect.Center().y + totalHeight * 0.5f;
  for (const Line& line : lines) {
    float x = rect.XMin();
    if (_alignment == TextAlignment::Center) x = rect.Center().x - line.width * 0.5f;
    if (_alignment == TextAlignment::Right) x = rect.XMax() - line.width;
    for (const PlacedRun& run : line.runs) {
      const float height = static_cast<float>(run.texture->Height()) / pixelsPerUnit;
      const platform::Rect local{x, top - height, run.width, height};
      const platform::Color tint = context.Tint(run.color);
      if (IsAxisAligned(context.toScreen) && context.toScreen.a > 0.0f && context.toScreen.d > 0.0f) {
        // Whole pixels at the glyphs' own size keep text sharp.
        const Vector2 corner = context.toScreen.Apply(local.Min());
        context.renderer.DrawTexture(*run.texture,
                                     platform::Rect(std::round(corner.x), std::round(corner.y),
                                                    static_cast<float>(run.texture->Width()),
                                                    static_cast<float>(run.texture->Height())),
                                     tint);
      } else {
        context.renderer.DrawTexture(*run.texture, context.toScreen, local, tint);
      }
      x += run.width;
    }
    top -= line.height;
  }
}

}  // namespace platform::gui
