/*
 * Gets a sprite's texture ready, reads it back into a surface and undoes mirrored storage before
 * the caller sees the pixels.
 */
#include "game/level/gradients/sprite_pixels.h"

#include <string>

#include "platform/app/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"
#include "platform/scene/sprite.h"

namespace game {

using platform::render::SurfacePtr;

SurfacePtr ReadSpritePixels(platform::render::Renderer& renderer, platform::scene::Sprite& sprite) {
  // The order matters: EnsureTexture may create the texture that the next two tests look at, and
  // the null test stops the chain before IsValid is called on nothing.
  if (!sprite.EnsureTexture(renderer) || !sprite.Texture() || !sprite.Texture()->IsValid()) {
    platform::Log::Warning("[Sprite Pixels] sprite '" + sprite.CacheKey() + "' has no texture to read; nothing baked");
    return nullptr;
  }
  std::string problem;
  SurfacePtr pixels = platform::render::ReadTexturePixels(renderer, *sprite.Texture(), &problem);
  if (!pixels) {
    platform::Log::Error("[Sprite Pixels] reading sprite '" + sprite.CacheKey() + "' failed: " + problem);
    return nullptr;
  }
  // A picture stored mirrored is read back the right way round.
  if (sprite.Texture()->IsStoredMirroredX()) platform::render::MirrorRowsInPlace(*pixels);
  return pixels;
}

}  // namespace game
