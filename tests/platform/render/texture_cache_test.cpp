/*
 * Exercises the texture cache on files written to a temporary folder: loading by key, counting,
 * releasing and failing. Loads and added bakes raise a key's count and Release lowers it; at zero
 * the entry goes, while a texture still held elsewhere lives on. Each load should therefore be
 * matched by one release.
 */
#include "platform/render/texture_cache.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/app/log.h"
#include "platform/render/renderer.h"
#include "render_test_support.h"

namespace platform::render {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    // Width and height differ here and in the SVG, so swapping them would fail the size checks.
    SurfacePtr png = CreateRgbaSurface(6, 4);
    ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "box.png").string().c_str()), 0);
    std::ofstream(dir / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="25">)"
                                    << R"(<rect width="50" height="25" fill="#ff0000"/></svg>)";
  }

  render_test::TempDir dir;
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(TextureCacheTest, PngLoadsAtItsOwnSizeAndIsSharedByKey) {
  TextureCache& cache = renderer->Textures();
  auto first = cache.Load("box", dir / "box.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 6);
  EXPECT_EQ(first->Height(), 4);
  auto second = cache.Load("box", dir / "box.png");
  EXPECT_EQ(first, second);
  EXPECT_EQ(cache.RefCount("box"), 2);
  EXPECT_EQ(cache.Find("box"), first);
}

TEST_F(TextureCacheTest, SvgRasterisesAtTheAskedSizeOrItsOwn) {
  TextureCache& cache = renderer->Textures();
  auto own = cache.Load("own", dir / "disc.svg");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Width(), 50);
  EXPECT_EQ(own->Height(), 25);
  // A key of its own keeps this apart from the entry loaded above at the file's own 50 x 25.
  auto sized = cache.Load("sized", dir / "disc.svg", PixelSize{200, 100});
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->Width(), 200);
  EXPECT_EQ(sized->Height(), 100);
}

TEST_F(TextureCacheTest, ReleaseDropsTheEntryAtZeroButHoldersKeepTheirTexture) {
  TextureCache& cache = renderer->Textures();
  auto held = cache.Load("box", dir / "box.png");
  // The returned pointer is dropped at once but still counts: the count follows loads, not owners
  // of the pointer. It takes two releases to empty the entry.
  cache.Load("box", dir / "box.png");
  cache.Release("box");
  EXPECT_EQ(cache.RefCount("box"), 1);
  cache.Release("box");
  EXPECT_EQ(cache.Find("box"), nullptr);
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_TRUE(held->IsValid());
}

TEST_F(TextureCacheTest, ReleasingMoreThanLoadedNamesTheKey) {
  TextureCache& cache = renderer->Textures();
  cache.Load("box", dir / "box.png");
  cache.Release("box");
  // Caught by hand so that the message can be read; it must name the key in quotes.
  try {
    cache.Release("box");
    FAIL() << "expected KeyNotFoundException";
  } catch (const KeyNotFoundException& e) {
    EXPECT_NE(std::string(e.what()).find("'box'"), std::string::npos);
  }
}

TEST_F(TextureCacheTest, MissingFileIsLoggedAndLeavesNoEntry) {
  LogCapture logs;
  EXPECT_EQ(renderer->Textures().Load("ghost", dir / "ghost.png"), nullptr);
  EXPECT_EQ(renderer->Textures().Count(), 0u);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "ghost.png"));
}

TEST_F(TextureCacheTest, AddedBakeCountsLikeALoad) {
  TextureCache& cache = renderer->Textures();
  SurfacePtr surface = CreateRgbaSurface(3, 3);
  // The pointer is only lent here, so the local surface still frees its pixels at the end of the
  // test.
  auto baked = Texture::FromSurface(*renderer, surface.get());
  cache.Add("bake", baked);
  EXPECT_EQ(cache.Find("bake"), baked);
  // Add itself counts as one, and the Find just before did not raise it.
  EXPECT_EQ(cache.RefCount("bake"), 1);
  // A null texture is refused with an exception, here under a key already in use.
  EXPECT_THROW(cache.Add("bake", nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace platform::render
