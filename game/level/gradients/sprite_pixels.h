#pragma once
// ReadSpritePixels: a CPU copy of the picture a sprite draws, for the bakes that work on pixels
// (gradient composites, item highlight masks).
//
//   if (SurfacePtr pixels = ReadSpritePixels(renderer, *sprite)) Bake(*pixels);
//
// Sprites keep their pictures as renderer textures only, so the copy is read back through the
// renderer (platform/render/texture_pixels.h), the right way round; a deferred sprite is rasterised
// first. Null (logged) when the sprite has no texture or SDL refuses. Main thread only.
#include "platform/render/surface.h"

namespace platform::render {
class Renderer;
}
namespace platform::scene {
class Sprite;
}

namespace game {

platform::render::SurfacePtr ReadSpritePixels(platform::render::Renderer& renderer, platform::scene::Sprite& sprite);

}  // namespace game
