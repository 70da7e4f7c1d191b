#pragma once
// Helpers for render tests: a temporary folder and PNG read-back.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/render/surface.h"

namespace render_test {

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    _path = std::filesystem::temp_directory_path() /
            ("hideaway_render_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// A loaded PNG as 32-bit RGBA, read at (x, y) with the origin top-left as in an image viewer.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
      _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool Loaded() const { return _surface != nullptr; }
  int Width() const { return _surface->w; }
  int Height() const { return _surface->h; }
  Rgba At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  platform::render::SurfacePtr _surface;
};

}  // namespace render_test
