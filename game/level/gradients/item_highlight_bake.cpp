/*
 * Builds the flattened picture by walking the mask's pixels and blending the layers at each one,
 * the first layer lowest. Colours travel as floats from 0 to 1 through Read, Sample and Over, and
 * Byte turns only the final result back into bytes. The mask's alpha decides per pixel whether the
 * masked layers take part.
 */
#include "game/level/gradients/item_highlight_bake.h"

#include <SDL.h>

#include <algorithm>

#include "game/level/gradients/sprite_mask.h"
#include "platform/render/raster_count.h"

namespace game {

namespace {

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;
};

// Any surface format, read through SDL so the sources need not be RGBA32 already.
Pixel Read(const SDL_Surface& surface, int x, int y) {
  const int bpp = surface.format->BytesPerPixel;
  const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * bpp;
  Uint32 value = 0;
  switch (bpp) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    case 3: value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16); break;
    default: value = *reinterpret_cast<const Uint32*>(p); break;
  }
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The layer's pixel over output pixel (x, y) of a w x h picture.
Pixel Sample(const SDL_Surface& surface, int x, int y, int w, int h) {
  // Integer scaling: in a layer 50 wide under an output 100 wide, x = 99 reads column 49.
  const int sx = std::min(surface.w - 1, x * surface.w / w);
  const int sy = std::min(surface.h - 1, y * surface.h / h);
  return Read(surface, sx, sy);
}

Pixel Over(const Pixel& top, const Pixel& bottom) {
  const float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 0.0f) return {};
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

platform::render::SurfacePtr BakeItemHighlight(const SDL_Surface& mask, const std::vector<HighlightLayer>& layers) {
  platform::render::RasterCount::Add(platform::render::RasterKind::MaskBake);
  const int w = mask.w;
  const int h = mask.h;
  platform::render::SurfacePtr out = platform::render::CreateRgbaSurface(w, h);
  if (!out) return nullptr;
  SDL_Surface& mutableMask = const_cast<SDL_Surface&>(mask);
  // Locking changes the surface's lock count, hence the const_cast. The mask may also be the
  // stroke layer; SDL counts nested locks, so each one needs its own unlock below.
  SDL_LockSurface(&mutableMask);
  for (const HighlightLayer& layer : layers) {
    if (layer.picture) SDL_LockSurface(const_cast<SDL_Surface*>(layer.picture));
  }
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < w; ++x) {
      const bool inside = Read(mask, x, y).a >= SpriteMask::kAlphaCutoff;
      Pixel result;
      for (const HighlightLayer& layer : layers) {
        if (!layer.picture || (layer.masked && !inside)) continue;
        Pixel p = Sample(*layer.picture, x, y, w, h);
        p = {p.r * layer.tint.r, p.g * layer.tint.g, p.b * layer.tint.b, p.a * layer.tint.a};
        result = Over(p, result);
      }
      Uint8* px = row + x * 4;
      px[0] = Byte(result.r);
      px[1] = Byte(result.g);
      px[2] = Byte(result.b);
      px[3] = Byte(result.a);
    }
  }
  for (const HighlightLayer& layer : layers) {
    if (layer.picture) SDL_UnlockSurface(const_cast<SDL_Surface*>(layer.picture));
  }
  SDL_UnlockSurface(&mutableMask);
  return out;
}

}  // namespace game
