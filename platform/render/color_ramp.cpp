#include "platform/render/color_ramp.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/raster_count.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"

namespace platform::render {

Color RampColorAt(std::span<const RampStop> stops, float t) {
  if (stops.empty()) return Color::White();
  if (t <= stops.front().time) return stops.front().color;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const RampStop& from = stops[i];
    const RampStop& to = stops[i + 1];
    if (t > to.time || to.time <= from.time) continue;
    return Color::Lerp(from.color, to.color, (t - from.time) / (to.time - from.time));
  }
  return stops.back().color;
}

const std::shared_ptr<Texture>& ColorRamp::Get(Renderer& renderer, std::span<const RampStop> stops, RampAxis axis) {
  const bool same = _texture && _texture->IsValid() && _texture->Owner() == &renderer && axis == _axis &&
                    std::equal(stops.begin(), stops.end(), _stops.begin(), _stops.end());
  if (same) return _texture;
  RasterCount::Add(RasterKind::GradientBake);
  _stops.assign(stops.begin(), stops.end());
  _axis = axis;
  const bool vertical = axis == RampAxis::Vertical;
  SurfacePtr strip = CreateRgbaSurface(vertical ? 1 : kTexels, vertical ? kTexels : 1);
  _texture.reset();
  if (!strip) return _texture;
  auto* pixels = static_cast<Uint8*>(strip->pixels);
  for (int i = 0; i < kTexels; ++i) {
    const Color c = RampColorAt(_stops, (static_cast<float>(i) + 0.5f) / kTexels);
    Uint8* px = vertical ? pixels + i * strip->pitch : pixels + i * 4;
    px[0] = c.R8();
    px[1] = c.G8();
    px[2] = c.B8();
    px[3] = c.A8();
  }
  _texture = Texture::FromSurface(renderer, strip.get());
  return _texture;
}

}  // namespace platform::render
