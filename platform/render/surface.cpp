/*
 * Makes CPU surfaces from image files or blank, and mirrors them in place. Surfaces are handed out
 * in an owning pointer that frees them through SDL, and a failure to load or create one is logged
 * and returned as null.
 */
#include "platform/render/surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/raster_count.h"
#include "platform/render/sdl_context.h"

namespace platform::render {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {
bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}
}  // namespace

SurfacePtr LoadImageSurface(const std::filesystem::path& file, std::optional<PixelSize> svgSize) {
  // Image loading needs SDL_image started, even when nothing else of SDL is up yet.
  const auto sdl = SdlContext::Acquire();
  SDL_Surface* surface = nullptr;
  const bool svg = IsSvg(file);
  RasterCount::Add(svg ? RasterKind::SvgImage : RasterKind::BitmapImage);
  // An SVG without an asked size takes the other branch and loads at its own size, as a bitmap
  // does.
  if (svg && svgSize) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw) {
      // A negative side is treated as 0, which leaves that side to the aspect ratio.
      surface = IMG_LoadSizedSVG_RW(rw, std::max(0, svgSize->width), std::max(0, svgSize->height));
      // The sized SVG loader leaves the stream open, so it is closed here whether or not the load
      // worked.
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(file.string().c_str());
  }
  if (!surface) {
    Log::Error(Format("[Surface] cannot load image '{0}': {1}", file.string(), IMG_GetError()));
    return nullptr;
  }
  return SurfacePtr(surface);
}

void MirrorRowsInPlace(SDL_Surface& surface) {
  // Surfaces of another depth are left as they are, without a message, because the swap below
  // moves whole 32-bit pixels.
  if (surface.format->BytesPerPixel != 4) return;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
  for (int y = 0; y < surface.h; ++y) {
    // Rows are found by pitch, in bytes, since a row may be padded beyond its `w` pixels. The
    // padding stays where it is.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    std::reverse(row, row + surface.w);
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

SurfacePtr CreateRgbaSurface(int width, int height) {
  // Sides below 1 are raised to 1, so the surface can be larger than asked: 0 x 5 becomes 1 x 5.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(Format("[Surface] cannot make a {0}x{1} surface: {2}", width, height, SDL_GetError()));
    return nullptr;
  }
  SDL_FillRect(surface, nullptr, 0);
  return SurfacePtr(surface);
}

}  // namespace platform::render
