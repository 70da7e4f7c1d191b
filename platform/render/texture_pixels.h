#pragma once
// ReadTexturePixels: a CPU copy of a texture's pixels, for the bakes that work on a picture's pixels
// after it became a texture (silhouettes for outlines).
//
//   std::string problem;
//   if (SurfacePtr pixels = ReadTexturePixels(renderer, texture, &problem)) Bake(*pixels);
//
// Textures keep their pixels on the renderer's side only, so the texture is copied into a target
// texture and read back: RGBA32 (bytes R, G, B, A), the texture's size, its pixels as stored (a
// texture stored mirrored comes back mirrored). The copy is the caller's; drop it once baked.
// Null when the renderer cannot read it (no render targets, a texture of another or a gone
// renderer); `problem`, when given, says why. Changes and restores the render target, the clip and
// the texture's blend and colour mods, so it may run between two draws of a frame. Main thread only.
#include <string>

#include "platform/render/surface.h"

namespace platform::render {

class Renderer;
class Texture;

SurfacePtr ReadTexturePixels(Renderer& renderer, const Texture& texture, std::string* problem = nullptr);

}  // namespace platform::render
