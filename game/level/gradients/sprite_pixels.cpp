#include "game/level/gradients/sprite_pixels.h"

#include <SDL.h>

#include "platform/app/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/sprite.h"

namespace game {

using platform::render::SurfacePtr;

SurfacePtr ReadSpritePixels(platform::render::Renderer& renderer, platform::scene::Sprite& sprite) {
  if (!sprite.EnsureTexture(renderer) || !sprite.Texture() || !sprite.Texture()->IsValid()) {
    platform::Log::Warning("[Sprite Pixels] sprite '" + sprite.CacheKey() + "' has no texture to read; nothing baked");
    return nullptr;
  }
  SDL_Renderer* native = renderer.Native();
  SDL_Texture* source = sprite.Texture()->Native();
  const int w = sprite.Texture()->Width();
  const int h = sprite.Texture()->Height();
  SDL_Texture* target = SDL_CreateTexture(native, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    platform::Log::Error(std::string("[Sprite Pixels] no target texture: ") + SDL_GetError());
    return nullptr;
  }
  SurfacePtr pixels = platform::render::CreateRgbaSurface(w, h);
  SDL_Texture* previousTarget = SDL_GetRenderTarget(native);
  SDL_BlendMode previousBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &previousBlend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);

  // A straight copy: blending over the cleared target would darken the edges.
  bool ok = SDL_SetRenderTarget(native, target) == 0;
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  // A picture stored mirrored is read back the right way round.
  const SDL_RendererFlip flip = sprite.Texture()->IsStoredMirroredX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  ok = ok && SDL_RenderCopyEx(native, source, nullptr, nullptr, 0.0, nullptr, flip) == 0;
  ok = ok && pixels && SDL_RenderReadPixels(native, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;

  SDL_SetTextureBlendMode(source, previousBlend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  SDL_SetRenderTarget(native, previousTarget);
  SDL_DestroyTexture(target);
  if (!ok) {
    platform::Log::Error(std::string("[Sprite Pixels] reading sprite '") + sprite.CacheKey() + "' failed: " + SDL_GetError());
    return nullptr;
  }
  return pixels;
}

}  // namespace game
