// Sprite images: the SVG size rules, the raster size cap and what loading puts in the texture cache.
#include "platform/render/sprite_image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/app/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

struct SvgSizeCase {
  const char* name;
  const char* text;
  // Empty when the text gives no usable size.
  std::optional<Vector2> expected;
};

TEST(SpriteImage, SvgSizeComesFromWidthAndHeightElseFromTheViewBox) {
  // The rows cover both kinds of quotes and the order of choice: 64px by 32px wins over a 1 x 1
  // viewBox, while percentages give way to it. The viewBox origin is dropped, so "-10 -20 300 150"
  // is 300 x 150. A zero width with no viewBox to fall back on gives no size.
  const SvgSizeCase cases[] = {
      {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)", Vector2{200, 100}},
      {"px lengths", R"(<svg width='64px' height='32px' viewBox="0 0 1 1"/>)", Vector2{64, 32}},
      {"viewBox only", R"(<?xml version="1.0"?><svg viewBox="-10 -20 300 150"></svg>)", Vector2{300, 150}},
      {"percentages fall back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 50 40"/>)",
       Vector2{50, 40}},
      {"stroke-width is not the width", R"(<svg stroke-width="3" viewBox="0 0 80 60"/>)", Vector2{80, 60}},
      {"nothing usable", R"(<svg width="0" height="10"/>)", std::nullopt},
      {"not an svg", "<html></html>", std::nullopt},
  };
  for (const SvgSizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Vector2> size = ParseSvgSize(c.text);
    // An assertion, because the block below reads both optionals and may do so only when they
    // agree. A mismatch ends the test, so later rows do not run.
    ASSERT_EQ(size.has_value(), c.expected.has_value());
    if (size) {
      EXPECT_FLOAT_EQ(size->x, c.expected->x);
      EXPECT_FLOAT_EQ(size->y, c.expected->y);
    }
  }
}

TEST(SpriteImage, RasterSizeIsTheWorldSizeTimesTheDensityAndNoSideExceeds4096) {
  struct Case {
    Vector2 userSize;
    float pixelsPerUnit;
    int width, height;
  } cases[] = {
      {{200, 100}, 100, 200, 100},     // 2 x 1 world units
      {{200, 100}, 300, 600, 300},
      {{10000, 5000}, 100, 4096, 2048},  // capped, aspect kept
      {{500, 20000}, 100, 102, 4096},
      {{1, 1}, 10, 1, 1},              // never below one pixel
  };
  for (const Case& c : cases) {
    const PixelSize size = SvgRasterSize(c.userSize, c.pixelsPerUnit);
    EXPECT_EQ(size.width, c.width) << c.userSize.x << "x" << c.userSize.y << " at " << c.pixelsPerUnit;
    EXPECT_EQ(size.height, c.height) << c.userSize.x << "x" << c.userSize.y << " at " << c.pixelsPerUnit;
  }
}

class SpriteImageLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(8, 8);
    ASSERT_NE(renderer, nullptr);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it. At 200 x 100 the box is 2 x 1 world units.
    std::ofstream(dir / "box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                                   << R"(<rect width="200" height="100" fill="#ff0000"/></svg>)";
  }

  render_test::TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(SpriteImageLoadTest, SvgIsRasterisedAtTheAskedDensityAndEachDensityIsItsOwnCacheEntry) {
  const SpriteImage half = LoadSpriteImage(*renderer, "sprites/box", dir / "box.svg", {.svgPixelsPerUnit = 50});
  ASSERT_NE(half.texture, nullptr);
  EXPECT_EQ(half.texture->Width(), 100);
  EXPECT_EQ(half.texture->Height(), 50);
  EXPECT_FLOAT_EQ(half.pixelsPerUnit, 50);

  // Same name and file as before, but the density is part of an SVG's cache key, so this load
  // makes a second entry and leaves the first one's count at 1.
  const SpriteImage triple = LoadSpriteImage(*renderer, "sprites/box", dir / "box.svg", {.svgPixelsPerUnit = 300});
  ASSERT_NE(triple.texture, nullptr);
  EXPECT_EQ(triple.texture->Width(), 600);
  EXPECT_NE(half.cacheKey, triple.cacheKey);
  EXPECT_EQ(renderer->Textures().RefCount(half.cacheKey), 1);

  // Back at density 50 the key matches the first load, which gives the same texture and a count of
  // 2.
  const SpriteImage again = LoadSpriteImage(*renderer, "sprites/box", dir / "box.svg", {.svgPixelsPerUnit = 50});
  EXPECT_EQ(again.texture, half.texture);
  EXPECT_EQ(renderer->Textures().RefCount(half.cacheKey), 2);
}

TEST_F(SpriteImageLoadTest, HugeSvgIsCappedAndItsDensityFollowsSoTheWorldSizeStays) {
  // Uncapped this would be 8000 x 4000. The cap scales it by 4096 / 8000 = 0.512, and the density
  // must shrink alike, from 4000 to 2048, so that 2048 pixels still make one unit.
  const SpriteImage image = LoadSpriteImage(*renderer, "sprites/box", dir / "box.svg", {.svgPixelsPerUnit = 4000});
  ASSERT_NE(image.texture, nullptr);
  EXPECT_EQ(image.texture->Width(), 4096);
  EXPECT_EQ(image.texture->Height(), 2048);
  EXPECT_FLOAT_EQ(image.texture->Height() / image.pixelsPerUnit, 1.0f);  // still one world unit tall
}

TEST_F(SpriteImageLoadTest, PngKeepsItsPixelsAndTakesTheGivenDensity) {
  SurfacePtr surface = CreateRgbaSurface(6, 4);
  ASSERT_EQ(IMG_SavePNG(surface.get(), (dir / "p.png").string().c_str()), 0);
  // For a PNG the density does not resample: the 6 pixels stay 6 and are merely read as 3 world
  // units. The cache key is the bare name.
  const SpriteImage image = LoadSpriteImage(*renderer, "sprites/p", dir / "p.png", {.pngPixelsPerUnit = 2});
  ASSERT_NE(image.texture, nullptr);
  EXPECT_EQ(image.texture->Width(), 6);
  EXPECT_FLOAT_EQ(image.pixelsPerUnit, 2);
  EXPECT_EQ(image.cacheKey, "sprites/p");
}

TEST_F(SpriteImageLoadTest, SvgWithoutASizeIsLoggedAndGivesNoTexture) {
  // Neither width and height nor a viewBox, so there is no size to rasterise at. The load must
  // then fail without leaving a cache entry.
  std::ofstream(dir / "bad.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)";
  LogCapture logs;
  const SpriteImage image = LoadSpriteImage(*renderer, "sprites/bad", dir / "bad.svg");
  EXPECT_EQ(image.texture, nullptr);
  EXPECT_EQ(renderer->Textures().Count(), 0u);
  EXPECT_TRUE(logs.Contains("[Sprite]"));
}

}  // namespace
}  // namespace platform::render
