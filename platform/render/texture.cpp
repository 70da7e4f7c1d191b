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
  return std::make_shared<Texture>(native, renderer);
}

}  // namespace platform::render
