// A sprite's silhouette: baked once, shared by the sprites of one cached texture, given back with
// them, baked anew for a new raster, and a failed bake logged once and not retried.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/log.h"
#include "platform/content/content_store.h"
#include "platform/render/texture_cache.h"
#include "platform/render/texture_pixels.h"
#include "sprite_test_fixture.h"

namespace sprite_test {
namespace {

class SpriteSilhouetteTest : public SpriteFixture {
 protected:
  SpriteSilhouetteTest() {
    // A file stream does not create folders, so they must exist first. The stream is a temporary
    // that closes at the end of its statement, so the whole SVG is on disk before a test loads it.
    std::filesystem::create_directories(dir / "content/sprites");
    // A dark two-tone box: the silhouette must not keep either colour.
    std::ofstream(dir / "content/sprites/box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                                                   << R"(<rect width="100" height="100" fill="#101020"/>)"
                                                   << R"(<rect x="100" width="100" height="100" fill="#203010"/></svg>)";
  }

  // Each call uses a store of its own that is gone on return, so a texture or silhouette shared by
  // two sprites does not come from a store kept alive between calls.
  std::shared_ptr<Sprite> LoadBox() {
    content::ContentStore store(dir / "content");
    return Sprite::Load(store, *renderer, "sprites/box", {.svgPixelsPerUnit = 10});
  }
  // The silhouette's cache entry is the sprite's own key plus a suffix. Tests keep the result as a
  // copy, because they go on asking the cache after the sprite is reset.
  std::string SilhouetteKey(const Sprite& sprite) const {
    return sprite.CacheKey() + std::string(Sprite::kSilhouetteKeySuffix);
  }
};

TEST_F(SpriteSilhouetteTest, ALoadedSpriteBakesOnceSharesItWithItsTwinAndGivesItBack) {
  std::shared_ptr<Sprite> sprite = LoadBox();
  ASSERT_NE(sprite, nullptr);
  const std::string key = SilhouetteKey(*sprite);
  render::TextureCache& cache = renderer->Textures();
  EXPECT_EQ(cache.RefCount(key), 0) << "nothing is baked before an outline asks";

  const std::shared_ptr<render::Texture> silhouette = sprite->Silhouette(*renderer);
  ASSERT_NE(silhouette, nullptr);
  EXPECT_EQ(silhouette->Width(), sprite->Texture()->Width());
  EXPECT_EQ(silhouette->Height(), sprite->Texture()->Height());
  const render::SurfacePtr pixels = render::ReadTexturePixels(*renderer, *silhouette);
  ASSERT_NE(pixels, nullptr);
  const auto* first = static_cast<const uint8_t*>(pixels->pixels);
  // Rows lie pitch bytes apart, which may be more than width times 4. The first pixel falls in the
  // left rectangle and the last in the right one, so both fill colours must have turned white.
  const auto* last = first + (pixels->h - 1) * pixels->pitch + (pixels->w - 1) * 4;
  for (const uint8_t* p : {first, last}) {
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[3], 255);
  }

  EXPECT_EQ(sprite->Silhouette(*renderer), silhouette) << "asked again, the bake is kept";
  EXPECT_EQ(cache.RefCount(key), 1);

  std::shared_ptr<Sprite> twin = LoadBox();
  ASSERT_EQ(twin->Texture(), sprite->Texture());
  EXPECT_EQ(twin->Silhouette(*renderer), silhouette) << "one bake per cached texture";
  EXPECT_EQ(cache.RefCount(key), 2);

  sprite.reset();
  EXPECT_EQ(cache.RefCount(key), 1);
  twin.reset();
  // The local pointer `silhouette` still holds the texture here, so the count follows the sprites
  // using the entry, not the shared pointers to it.
  EXPECT_EQ(cache.RefCount(key), 0);
  EXPECT_EQ(cache.Find(key), nullptr) << "the silhouette goes with the last sprite";
}

TEST_F(SpriteSilhouetteTest, ADeferredSpriteBakesAgainForItsNextRasterAndDropsTheOld) {
  std::shared_ptr<Sprite> sprite = Sprite::Deferred({"sprites/box", dir / "content/sprites/box.svg", {2, 1}, 10});
  EXPECT_EQ(sprite->Silhouette(*renderer), nullptr) << "no texture yet, nothing to bake";
  ASSERT_TRUE(sprite->EnsureTexture(*renderer));
  const std::shared_ptr<render::Texture> first = sprite->Silhouette(*renderer);
  ASSERT_NE(first, nullptr);
  const std::string key = SilhouetteKey(*sprite);
  EXPECT_EQ(renderer->Textures().RefCount(key), 1);

  // The renderer goes (a window re-made): the next one rasterises again and bakes its own.
  gui.SetRenderer(nullptr);
  // The old renderer is replaced only after the gui has let go of it. The test still holds
  // `first`, so the object exists, but it is no longer valid.
  renderer = render::Renderer::CreateOffscreen(40, 40);
  EXPECT_FALSE(first->IsValid());
  ASSERT_TRUE(sprite->EnsureTexture(*renderer));
  const std::shared_ptr<render::Texture> second = sprite->Silhouette(*renderer);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsValid());
  EXPECT_EQ(second->Owner(), renderer.get());
  // The key was taken under the first renderer and still names the entry in the second one's
  // cache.
  EXPECT_EQ(renderer->Textures().RefCount(key), 1);
  sprite.reset();
  EXPECT_EQ(renderer->Textures().RefCount(key), 0);
}

TEST_F(SpriteSilhouetteTest, ASpriteWhosePixelsCannotBeReadIsLoggedOnceAndNotRetried) {
  auto other = render::Renderer::CreateOffscreen(4, 4);
  ASSERT_NE(other, nullptr);
  // Its texture belongs to another renderer than the one asking, so there is nothing to read back.
  auto sprite = std::make_shared<Sprite>(render::Texture::FromSurface(*other, render::CreateRgbaSurface(2, 2)), 2.0f);
  LogCapture logs;
  // The one log line counted below shows that the first failure is remembered. The capture has to
  // start before the first call, or that line would be missed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite->Silhouette(*renderer), nullptr);
  EXPECT_EQ(logs.Count("[Sprite] no silhouette of"), 1u);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "its outline tints the sprite itself"));
}

}  // namespace
}  // namespace sprite_test
