/*
 * Checks when a gradient is baked anew and when a stored result is handed out, by writing material
 * properties, asking the cache for a surface or texture and watching the bake counter. The lookup
 * follows the values a material holds, not the material object, so rewriting equal values costs no
 * bake. Capacity is limited, and the least recently used bake leaves first.
 */
#include "platform/render/gradient_bake_cache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/render/gradient_shader.h"
#include "platform/render/renderer.h"

namespace platform::render {
namespace {

// Opaque black, so any red in the baked result comes from the gradient.
std::shared_ptr<SDL_Surface> Picture() {
  std::shared_ptr<SDL_Surface> s(CreateRgbaSurface(4, 4).release(), SurfaceDeleter());
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  return s;
}

// What a gradient component writes every frame: the same values each time unless `intensity` moves.
void WriteFrame(GradientMaterial& m, const std::shared_ptr<SDL_Surface>& picture, float intensity) {
  // One colour key and one alpha key make the gradient the same red at any position, whatever the
  // mode or angle.
  m.SetMainTexture("sprites/item", picture);
  m.SetColor("_Color", Color::White());
  m.SetColor("_GradientColor0", Color(1, 0, 0));
  m.SetFloat("_GradientColorTime0", 0.0f);
  m.SetFloat("_CountColors", 1.0f);
  m.SetFloat("_GradientAlpha0", 1.0f);
  m.SetFloat("_GradientAlphaTime0", 0.0f);
  m.SetFloat("_CountAlpha", 1.0f);
  m.SetFloat("_IntensityGradient", intensity);
  m.SetInt("_ReflectGradient", 0);
  m.SetInt("_GradientMode", 1);
  m.SetInt("_GradientBlendMode", 0);
  m.SetFloat("_AngleGradient", 0.0f);
}

uint8_t RedAtCorner(const SDL_Surface* s) { return static_cast<const uint8_t*>(s->pixels)[0]; }

TEST(GradientBakeCacheTest, RewritingTheSamePropertiesDoesNotBakeAgain) {
  GradientBakeCache cache;
  GradientMaterial m;
  const auto picture = Picture();
  WriteFrame(m, picture, 1.0f);
  const SDL_Surface* first = cache.Surface(m);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RedAtCorner(first), 255);
  for (int frame = 0; frame < 5; ++frame) {
    WriteFrame(m, picture, 1.0f);
    // Pointer equality shows that the stored surface itself is returned, not an equal copy.
    EXPECT_EQ(cache.Surface(m), first);
  }
  EXPECT_EQ(cache.BakeCount(), 1);

  GradientMaterial twin;  // another material with the same writes shares the bake
  WriteFrame(twin, picture, 1.0f);
  EXPECT_EQ(cache.Surface(twin), first);
  EXPECT_EQ(cache.BakeCount(), 1);
}

TEST(GradientBakeCacheTest, AChangedPropertyBakesAgainAndAnEarlierSetIsServedFromTheCache) {
  GradientBakeCache cache;
  GradientMaterial m;
  const auto picture = Picture();
  WriteFrame(m, picture, 1.0f);
  ASSERT_NE(cache.Surface(m), nullptr);
  WriteFrame(m, picture, 0.2f);
  const SDL_Surface* dim = cache.Surface(m);
  ASSERT_NE(dim, nullptr);
  // Red is added to black at intensity 0.2: 0.2 * 255 = 51.
  EXPECT_EQ(RedAtCorner(dim), 51);
  EXPECT_EQ(cache.BakeCount(), 2);
  WriteFrame(m, picture, 1.0f);
  EXPECT_EQ(RedAtCorner(cache.Surface(m)), 255);
  EXPECT_EQ(cache.BakeCount(), 2);
  EXPECT_EQ(cache.Count(), 2u);
}

TEST(GradientBakeCacheTest, TheLeastRecentlyUsedBakeIsDroppedPastTheCapacity) {
  GradientBakeCache cache(2);
  GradientMaterial m;
  const auto picture = Picture();
  for (float intensity : {0.1f, 0.2f, 0.1f, 0.3f}) {  // 0.1 was used again, so 0.2 goes
    WriteFrame(m, picture, intensity);
    ASSERT_NE(cache.Surface(m), nullptr);
  }
  EXPECT_EQ(cache.BakeCount(), 3);
  EXPECT_EQ(cache.Count(), 2u);
  // Ask for 0.1 before 0.2: this hit makes 0.3 the oldest entry. Asking for 0.2 first would bake
  // it and push 0.1 out, spoiling the check.
  WriteFrame(m, picture, 0.1f);
  cache.Surface(m);
  EXPECT_EQ(cache.BakeCount(), 3);
  WriteFrame(m, picture, 0.2f);
  cache.Surface(m);
  EXPECT_EQ(cache.BakeCount(), 4);
  EXPECT_THROW(GradientBakeCache(0), ArgumentException);
}

TEST(GradientBakeCacheTest, AMaterialWithoutAPictureBakesNothing) {
  GradientBakeCache cache;
  GradientMaterial m;
  // The intensity is set so that the missing picture is what stops the bake.
  m.SetFloat("_IntensityGradient", 1.0f);
  EXPECT_EQ(cache.Surface(m), nullptr);
  EXPECT_EQ(cache.BakeCount(), 0);
  EXPECT_EQ(cache.Count(), 0u);
}

TEST(GradientBakeCacheTest, TheTextureIsUploadedOncePerBakeAndOutlivesEviction) {
  // Declared first, so it is destroyed after the cache and the textures made with it.
  auto renderer = Renderer::CreateOffscreen(8, 8);
  ASSERT_NE(renderer, nullptr);
  // With room for one bake, the second intensity evicts the first.
  GradientBakeCache cache(1);
  GradientMaterial m;
  const auto picture = Picture();
  WriteFrame(m, picture, 1.0f);
  std::shared_ptr<Texture> first = cache.GetTexture(*renderer, m);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 4);
  EXPECT_EQ(first->Height(), 4);
  EXPECT_EQ(cache.GetTexture(*renderer, m), first);
  EXPECT_EQ(cache.BakeCount(), 1);

  WriteFrame(m, picture, 0.5f);
  std::shared_ptr<Texture> second = cache.GetTexture(*renderer, m);
  ASSERT_NE(second, nullptr);
  // Both pointers are still held here, so a reused address cannot make them look equal.
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->IsValid()) << "a holder keeps its texture after the cache dropped it";
}

}  // namespace
}  // namespace platform::render
