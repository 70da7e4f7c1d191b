/*
 * Copies a texture's pixels into a CPU surface by drawing it into a temporary target and reading
 * that back. The draw borrows state that ordinary drawing also uses, namely the renderer's target
 * and the source's blend mode and tint, so these are saved first and put back on success and
 * failure alike.
 */
#include "platform/render/texture_pixels.h"

#include <SDL.h>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace platform::render {

namespace {

SurfacePtr Fail(std::string* problem, std::string reason) {
  if (problem) *problem = std::move(reason);
  return nullptr;
}

}  // namespace

SurfacePtr ReadTexturePixels(Renderer& renderer, const Texture& texture, std::string* problem) {
  SDL_Texture* source = texture.Native();
  // This comes before the owner test, so a dead renderer is reported as a lost texture and not as
  // a foreign one.
  if (!source) return Fail(problem, "its texture is gone");
  if (texture.Owner() != &renderer) return Fail(problem, "its texture belongs to another renderer");
  SDL_Renderer* native = renderer.Native();
  if (!SDL_RenderTargetSupported(native)) return Fail(problem, "the renderer cannot draw into textures");
  const int w = texture.Width();
  const int h = texture.Height();
  SDL_Texture* target = SDL_CreateTexture(native, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return Fail(problem, std::string("no target texture: ") + SDL_GetError());
  // A null surface is not returned at once: it makes `ok` false below, so the target is still
  // destroyed on the way out.
  SurfacePtr pixels = CreateRgbaSurface(w, h);

  SDL_Texture* previousTarget = SDL_GetRenderTarget(native);
  SDL_BlendMode previousBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &previousBlend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);

  // A straight copy: blending over the cleared target would darken the edges.
  bool ok = pixels && SDL_SetRenderTarget(native, target) == 0;
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  // A tint left on the source would otherwise be multiplied into the pixels read back.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  // Once a step fails the later ones are skipped, but control still reaches the restoring calls.
  ok = ok && SDL_RenderCopy(native, source, nullptr, nullptr) == 0;
  ok = ok && SDL_RenderReadPixels(native, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
  // The message is taken now, since the SDL calls that follow could replace it.
  const std::string error = ok ? std::string() : SDL_GetError();

  SDL_SetTextureBlendMode(source, previousBlend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  // Back on the frame, SDL gives the frame its own viewport and clip again.
  SDL_SetRenderTarget(native, previousTarget);
  SDL_DestroyTexture(target);
  if (!ok) return Fail(problem, "reading it back failed: " + error);
  return pixels;
}

}  // namespace platform::render
