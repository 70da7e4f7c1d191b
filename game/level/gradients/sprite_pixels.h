#pragma once
// ReadSpritePixels: a CPU copy of the picture a sprite draws, for the bakes that work on pixels
// (gradient composites, item highlight masks).
//
//   if (SurfacePtr pixels = ReadSpritePixels(renderer, *sprite)) Bake(*pixels);
//
// Sprites keep their pictures as renderer textures only, so the copy is drawn into a target texture
// and read back; a deferred sprite is rasterised first. Null (logged) when the sprite has no texture
// or SDL refuses. Call it outside the frame's drawing (an update or late-update step): it changes
// and restores the render target. Main thread only.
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
