/*
 * Wraps SDL textures and makes them from surfaces. Both FromSurface overloads end with an ARGB8888
 * texture that has blending on and its opacity worked out from the pixels; they differ in whether
 * they may overwrite the surface they are given. SDL failures are logged and give null, while a
 * null argument throws.
 */
#include "platform/render/texture.h"

#include <SDL.h>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"

namespace platform::render {

Texture::Texture(SDL_Texture* native, Renderer& owner) : _native(native), _owner(&owner) {
  if (!_native) throw ArgumentNullException("native");
  // The size is read once and kept, so it can still be asked for after the renderer is gone.
  SDL_QueryTexture(_native, nullptr, nullptr, &_width, &_height);
}

Texture::~Texture() {
  if (_native && _owner.IsAlive()) SDL_DestroyTexture(_native);
}

namespace {

// Every pixel of an ARGB8888 surface at full alpha.
bool HasNoTransparentPixel(SDL_Surface& surface) {
  // When the pixels cannot be read the answer is false, which only costs a blended draw; a wrong
  // true would let a draw replace what lies below.
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; opaque && y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      // Alpha is the top byte of an ARGB8888 pixel: 0x80FF0000 shifted down gives 0x80, so that
      // pixel is not opaque.
      if ((row[x] >> 24) != 0xFFu) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(Renderer& renderer, SurfacePtr surface) {
  if (!surface) throw ArgumentNullException("surface");
  // The in-place path needs RGBA32 pixels that can be reached without a lock. Any other surface
  // goes to the copying overload, and is still owned here until that returns.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface.get())) {
    return FromSurface(renderer, surface.get());
  }
  // RGBA32 and ARGB8888 differ only in the places of red and blue in each 32-bit pixel.
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      // A pixel with red 0x11, green 0x22, blue 0x33 and full alpha becomes 0xFF112233.
      row[x] = Uint32{a} << 24 | Uint32{r} << 16 | Uint32{g} << 8 | Uint32{b};
    }
  }
  // The texture is created and filled by hand because SDL_CreateTextureFromSurface would trust the
  // surface's format, which no longer fits its pixels, and would mix up the channels.
  SDL_Texture* native = SDL_CreateTexture(renderer.Native(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          surface->w, surface->h);
  if (!native || SDL_UpdateTexture(native, nullptr, surface->pixels, surface->pitch) != 0) {
    Log::Error(Format("[Texture] SDL could not make a texture: {0}", SDL_GetError()));
    // No Texture owns the handle yet, so it has to be destroyed here.
    if (native) SDL_DestroyTexture(native);
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(native, renderer);
  // The pixels are ARGB8888 now, whatever the surface's format says.
  texture->_opaque = HasNoTransparentPixel(*surface);
  return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(Renderer& renderer, SDL_Surface* surface) {
  if (!surface) throw ArgumentNullException("surface");
  // Textures take the target's own format: SDL's software renderer blends only that format without
  // converting every pixel of every draw.
  SurfacePtr converted;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
      Log::Error(Format("[Texture] SDL could not convert a picture: {0}", SDL_GetError()));
      return nullptr;
    }
    // From here on `surface` is the converted copy, which `converted` frees on return; the
    // caller's surface is not changed. The opacity test below relies on this, as it reads ARGB8888
    // only.
    surface = converted.get();
  }
  SDL_Texture* native = SDL_CreateTextureFromSurface(renderer.Native(), surface);
  if (!native) {
    Log::Error(Format("[Texture] SDL could not make a texture: {0}", SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(native, renderer);
  texture->_opaque = HasNoTransparentPixel(*surface);
  return texture;
}

}  // namespace platform::render
