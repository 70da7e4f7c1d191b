/*
 * Reads a saved screenshot into one fixed pixel layout and judges it by the mean colours of its
 * regions. The constructor loads and converts, the other methods read the surface it leaves, and
 * ScreenshotShows chains them into a single assertion that explains its failure.
 */
#include "tests/support/screenshot_pixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace testing_support {

namespace {

std::string Text(const PixelColour& c) {
  std::ostringstream out;
  out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  return out.str();
}

}  // namespace

ScreenshotPixels::ScreenshotPixels(const std::filesystem::path& file) {
  // A missing file, a failed load or a failed conversion each leave `_surface` null, which Loaded
  // reports; nothing is thrown.
  if (!std::filesystem::exists(file)) return;
  platform::render::SurfacePtr loaded = platform::render::LoadImageSurface(file);
  if (!loaded) return;
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on either endianness, the order At
  // relies on.
  _surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int ScreenshotPixels::Width() const { return _surface ? _surface->w : 0; }
int ScreenshotPixels::Height() const { return _surface ? _surface->h : 0; }

PixelColour ScreenshotPixels::At(int x, int y) const {
  // Rows are stepped by `pitch`, in bytes, because a row may be padded beyond four bytes a pixel.
  // The picture must be loaded and the point inside it.
  const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
  const uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool ScreenshotPixels::IsOneFlatColour() const {
  // No picture counts as flat.
  if (!_surface) return true;
  const PixelColour first = At(0, 0);
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      const PixelColour p = At(x, y);
      if (p.r != first.r || p.g != first.g || p.b != first.b || p.a != first.a) return false;
    }
  }
  return true;
}

PixelColour ScreenshotPixels::MeanColour(PixelRegion region) const {
  if (!_surface) return {};
  // The start is kept on a real pixel and the end at least one past it, so even an empty region
  // averages something and `n` is not zero. At width 400, 0.25 to 0.5 covers columns 100 to 199,
  // and 1.0 to 1.0 covers column 399.
  const int x0 = std::clamp(static_cast<int>(region.left * Width()), 0, Width() - 1);
  const int y0 = std::clamp(static_cast<int>(region.top * Height()), 0, Height() - 1);
  const int x1 = std::clamp(static_cast<int>(region.right * Width()), x0 + 1, Width());
  const int y1 = std::clamp(static_cast<int>(region.bottom * Height()), y0 + 1, Height());
  long long r = 0, g = 0, b = 0, a = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const PixelColour p = At(x, y);
      r += p.r, g += p.g, b += p.b, a += p.a;
    }
  }
  const long long n = static_cast<long long>(x1 - x0) * (y1 - y0);
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n), static_cast<int>(a / n)};
}

int ScreenshotPixels::Difference(PixelRegion a, PixelRegion b) const {
  const PixelColour ca = MeanColour(a);
  const PixelColour cb = MeanColour(b);
  // Alpha is left out. Means of (200, 40, 40) and (180, 60, 50) are 20 + 20 + 10 = 50 apart, just
  // enough to count as different.
  return std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
}

::testing::AssertionResult ScreenshotShows(const std::filesystem::path& file, PixelRegion hud, PixelRegion picture) {
  const ScreenshotPixels shot(file);
  // Has to come first, since the flat-colour message below reads a pixel.
  if (!shot.Loaded()) return ::testing::AssertionFailure() << file << " did not load as a picture";
  if (shot.IsOneFlatColour()) {
    return ::testing::AssertionFailure() << file << " is one flat colour " << Text(shot.At(0, 0));
  }
  const int difference = shot.Difference(hud, picture);
  // A distance of exactly `kDifferentColours` passes.
  if (difference < ScreenshotPixels::kDifferentColours) {
    return ::testing::AssertionFailure() << file << ": the HUD's region " << Text(shot.MeanColour(hud))
                                         << " looks like the picture's " << Text(shot.MeanColour(picture))
                                         << " (" << difference << " apart)";
  }
  return ::testing::AssertionSuccess() << file << ": regions " << difference << " apart";
}

}  // namespace testing_support
