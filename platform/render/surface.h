#pragma once
// CPU images: an owning SDL surface pointer and the loader for PNG and SVG files.
//
//   SurfacePtr s = LoadImageSurface("content/sprites/star.svg", PixelSize{256, 0});  // aspect kept
//   if (!s) { ... the file was missing or bad; the reason is logged ... }
//
// An SVG is rasterised at the asked size (a zero side keeps the aspect, both zero: its own size);
// a PNG always loads at its own size. Bakers (gradients, outlines, masks) work on these surfaces
// before they become textures. Needs no renderer and no video.
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Surface;

namespace platform::render {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct PixelSize {
  int width = 0;
  int height = 0;
};

SurfacePtr LoadImageSurface(const std::filesystem::path& file, std::optional<PixelSize> svgSize = std::nullopt);

// Reverses every row of a 32-bit surface in place (a mirror left to right).
void MirrorRowsInPlace(SDL_Surface& surface);

// A blank 32-bit RGBA surface (byte order R, G, B, A in memory), fully transparent.
SurfacePtr CreateRgbaSurface(int width, int height);

}  // namespace platform::render
