#pragma once
// RasterCount: how many pictures were made on the CPU since the process started, by kind, so a
// benchmark or a test can tell that a frame whose content did not change made none.
//
//   const int64_t before = RasterCount::Pictures();
//   host.RunFrame();
//   EXPECT_EQ(RasterCount::Pictures() - before, 0);   // nothing rasterised again
//
// Pictures() counts what a sprite or a bake costs (image files decoded through SDL_image, gradient
// composites, item highlight masks); text lines are apart, since a ticking timer redraws its text
// every second by design. The counters only grow; any thread may add to them.
#include <cstdint>

namespace platform::render {

enum class RasterKind { SvgImage, BitmapImage, GradientBake, MaskBake, TextLine };

class RasterCount {
 public:
  static void Add(RasterKind kind);
  static int64_t Of(RasterKind kind);
  // Every kind but text lines.
  static int64_t Pictures();
};

}  // namespace platform::render
