#pragma once
// Sprite images: the pixels behind a Sprite, loaded from a PNG as it is or rasterised from an SVG
// once, at the density the caller needs.
//
//   SpriteImageOptions options;
//   options.svgPixelsPerUnit = 3.0f * screenHeight / pictureHeight;   // level sprites
//   SpriteImage image = LoadSpriteImage(renderer, "sprites/items/cat", file, options);
//   if (!image.texture) { ... logged: missing or bad file ... }
//   ...
//   renderer.Textures().Release(image.cacheKey);                      // one Release per load
//
// Units: an SVG's size comes from its `width`/`height` (or, failing those, its `viewBox`) in user
// units, 100 of them per world unit. Its raster is that world size times the asked pixels per unit,
// no side above kMaxSvgSide (both sides shrink together, so the aspect stays). A PNG keeps its pixels
// and takes `pngPixelsPerUnit`.
// Caching: the texture lives in the renderer's TextureCache under `cacheKey`, which is the content
// key for a PNG and the key with the raster size for an SVG, so two densities do not collide.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/vector.h"
#include "platform/render/surface.h"

namespace platform::render {

class Renderer;
class Texture;

inline constexpr float kSvgUserUnitsPerWorldUnit = 100.0f;
inline constexpr int kMaxSvgSide = 4096;
inline constexpr float kDefaultPixelsPerUnit = 100.0f;

struct SpriteImageOptions {
  float svgPixelsPerUnit = kDefaultPixelsPerUnit;
  float pngPixelsPerUnit = kDefaultPixelsPerUnit;
  // Store the pixels mirrored (a picture that will be drawn mirrored draws faster so); it still
  // draws the right way round.
  bool storeMirroredX = false;
};

struct SpriteImage {
  std::shared_ptr<Texture> texture;  // null when the file did not load (logged)
  float pixelsPerUnit = kDefaultPixelsPerUnit;  // texture pixels per world unit, as rasterised
  std::string cacheKey;              // the TextureCache entry holding one reference for this load
};

// The root element's size in user units: `width` and `height` (px or unitless), else the last two
// numbers of `viewBox`. Nothing when neither gives a positive size.
std::optional<Vector2> ParseSvgSize(std::string_view svgText);
// The size of the SVG file `file` as ParseSvgSize reads it; nothing when unreadable.
std::optional<Vector2> ReadSvgSize(const std::filesystem::path& file);
// The raster size of an SVG of `userSize` user units at `pixelsPerUnit`, at least 1 x 1, no side
// above kMaxSvgSide.
PixelSize SvgRasterSize(Vector2 userSize, float pixelsPerUnit);

SpriteImage LoadSpriteImage(Renderer& renderer, const std::string& key, const std::filesystem::path& file,
                            const SpriteImageOptions& options = {});

}  // namespace platform::render
