#include "platform/render/texture.h"

#include <SDL.h>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"

namespace platform::render {

Texture::Texture(SDL_Texture* native, Renderer& owner) : _native(native), _owner(&owner) {
  if (!_native) throw ArgumentNullException("native");
  SDL_QueryTexture(_native, nullptr, nullptr, &_width, &_height);
}

Texture::~Texture() {
  if (_native && _owner.IsAlive()) SDL_DestroyTexture(_native);
}

namespace {

// Every pixel of an ARGB8888 surface at full alpha.
bool HasNoTransparentPixel(SDL_Surface& surface) {
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; opaque && y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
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
