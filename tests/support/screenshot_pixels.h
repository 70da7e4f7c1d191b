#pragma once
// ScreenshotPixels: a PNG a test saved, read back, so a screenshot test checks what the frame drew and
// not only that a file was written.
//
//   EXPECT_TRUE(game.SaveScreenshot(file));
//   EXPECT_TRUE(testing_support::ScreenshotShows(file, kTimerPill, kPictureBelowIt));
//
//   testing_support::ScreenshotPixels shot(file);       // or look at it yourself
//   shot.MeanColour({0.40f, 0.03f, 0.60f, 0.07f});
//
// Regions are fractions of the picture (left, top, right, bottom) with the origin top-left, as an
// image viewer shows it, so one region fits the screenshot at every size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/render/surface.h"

namespace testing_support {

struct PixelColour {
  int r = 0, g = 0, b = 0, a = 0;
};

struct PixelRegion {
  float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

class ScreenshotPixels {
 public:
  // Two regions count as different when their mean colours are at least this far apart (the sum of
  // the red, green and blue distances, 0..765): a HUD element over a picture is hundreds apart.
  static constexpr int kDifferentColours = 48;

  explicit ScreenshotPixels(const std::filesystem::path& file);

  bool Loaded() const { return _surface != nullptr; }
  int Width() const;
  int Height() const;
  PixelColour At(int x, int y) const;
  bool IsOneFlatColour() const;
  PixelColour MeanColour(PixelRegion region) const;
  int Difference(PixelRegion a, PixelRegion b) const;

 private:
  platform::render::SurfacePtr _surface;
};

// The file loads, is not one flat colour, and `hud` (a region a HUD element or dialog covers) differs
// from `picture` (a region of what lies behind it).
::testing::AssertionResult ScreenshotShows(const std::filesystem::path& file, PixelRegion hud, PixelRegion picture);

}  // namespace testing_support
