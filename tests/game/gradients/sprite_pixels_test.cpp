/*
 * Draws small 4x4 pictures through an offscreen renderer and checks the pixels that come back,
 * first for plain sprites and then for the baked gradients built on them. ReadSpritePixels turns a
 * sprite into a surface that can be compared pixel by pixel. The script test follows the swap
 * between plain and baked sprite, and the highlight test takes the whole path from a shape to one
 * flattened picture.
 */
#include <gtest/gtest.h>

#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/sprite_mask.h"
#include "game/level/gradients/sprite_pixels.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/game/gradients/gradient_scene_fixture.h"

namespace game {
namespace {

using platform::Color;
using platform::scene::GameObject;
using platform::scene::SpriteRenderer;
using testing::At;
using testing::Picture;
using testing::Put;
using testing::Rgba;

class SpritePixelsTest : public testing::GradientSceneTest {
 protected:
  // Each test gets its own renderer with no window behind it; 64 by 64 leaves ample room for the
  // 4x4 pictures.
  SpritePixelsTest() : renderer(platform::render::Renderer::CreateOffscreen(64, 64)) {}

  std::shared_ptr<platform::scene::Sprite> SpriteOf(const std::shared_ptr<SDL_Surface>& pixels) {
    auto texture = platform::render::Texture::FromSurface(*renderer, pixels.get());
    return std::make_shared<platform::scene::Sprite>(texture, 4.0f);  // 4x4 pixels: one world unit
  }

  platform::TrackedPtr<platform::render::Renderer> renderer;
};

TEST_F(SpritePixelsTest, ReadsBackExactlyThePixelsTheSpriteDraws) {
  ASSERT_NE(renderer, nullptr);
  auto pixels = Picture(4, 4, {10, 20, 30, 255});
  // The marked pixel is off centre so that a flip or swapped axes would move it: with the rows
  // upside down it would land at (1, 1). Its alpha of 128 also shows that the colour is not scaled
  // by alpha on the way.
  Put(*pixels, 1, 2, {200, 100, 50, 128});
  Put(*pixels, 3, 0, {0, 0, 0, 0});
  auto sprite = SpriteOf(pixels);
  platform::render::SurfacePtr copy = ReadSpritePixels(*renderer, *sprite);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(At(*copy, 0, 0), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(At(*copy, 1, 2), (Rgba{200, 100, 50, 128}));
  // Only alpha is compared, because the colour of a fully transparent pixel is never seen.
  EXPECT_EQ(At(*copy, 3, 0).a, 0);
}

TEST_F(SpritePixelsTest, APictureStoredMirroredIsReadBackTheRightWayRound) {
  ASSERT_NE(renderer, nullptr);
  auto pixels = Picture(4, 4, {10, 20, 30, 255});
  Put(*pixels, 0, 1, {200, 100, 50, 255});
  // As a sprite first drawn mirrored keeps it: the rows reversed, and the texture says so.
  auto stored = Picture(4, 4, {10, 20, 30, 255});
  // Column 0 of a picture four wide is stored at 3 - 0 = 3, and the row stays 1.
  Put(*stored, 3, 1, {200, 100, 50, 255});
  auto sprite = SpriteOf(stored);
  // The flag has to be set before the read, since it is what tells the reader to turn the columns
  // back.
  sprite->Texture()->SetStoredMirroredX(true);
  platform::render::SurfacePtr copy = ReadSpritePixels(*renderer, *sprite);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(At(*copy, 0, 1), (Rgba{200, 100, 50, 255}));
  // The opposite column must hold the background again, which shows the mark was moved and not
  // copied.
  EXPECT_EQ(At(*copy, 3, 1), (Rgba{10, 20, 30, 255}));
}

TEST_F(SpritePixelsTest, AGradientScriptShowsItsBakeAndGivesThePlainSpriteBackWhenDisabled) {
  auto& node = GameObject::Create("Gradient");
  auto& target = node.AddComponent<SpriteRenderer>();
  auto plain = SpriteOf(Picture(4, 4, {255, 255, 255, 255}));
  target.SetSprite(plain);
  auto& script = node.AddComponent<GradientScript>();
  script.SetIntensityGradient(0.5f);

  script.Refresh(renderer.get());
  ASSERT_NE(target.sprite(), plain);
  EXPECT_EQ(target.sprite()->Size(), plain->Size());
  EXPECT_EQ(script.BakeCount(), 1);
  // Nothing changed since the last call, so the existing bake is kept and the count stays at 1.
  // Refresh can therefore be repeated without baking again.
  script.Refresh(renderer.get());
  EXPECT_EQ(script.BakeCount(), 1);

  // The script remembers the sprite it replaced, and the very same object returns to the renderer.
  script.SetEnabled(false);
  EXPECT_EQ(target.sprite(), plain);
}

TEST_F(SpritePixelsTest, TheHighlightBakesThroughTheRendererIntoOneBakedRenderer) {
  auto& item = GameObject::Create("frog_01");
  auto& root = GameObject::Create("ItemGradient", &item.transform());
  root.AddComponent<platform::scene::SortingGroup>();
  auto& stroke = GameObject::Create("Stroke", &root.transform()).AddComponent<SpriteRenderer>();
  GameObject::Create("Mask", &root.transform()).AddComponent<SpriteMask>();
  auto& gradientNode = GameObject::Create("Gradient", &root.transform());
  auto& gradientRenderer = gradientNode.AddComponent<SpriteRenderer>();
  gradientRenderer.SetSortingOrder(1);
  gradientNode.AddComponent<GradientScript>();
  // Added after its children because no call here binds them: stroke, mask and gradient must
  // already be in place when the highlight looks for its parts.
  auto& highlight = root.AddComponent<LevelItemGradient>();

  auto shape = Picture(4, 4, {255, 255, 255, 255});
  // One transparent corner makes the cut visible: the bake must leave (0, 0) empty while (2, 2)
  // inside the shape is opaque.
  Put(*shape, 0, 0, {255, 255, 255, 0});
  highlight.SetShape(SpriteOf(shape));
  // ReadSpritePixels returns an owning pointer. release() hands the surface to a shared_ptr with
  // the matching deleter, so it is freed once. The pixels come from the mask's sprite, which
  // SetShape has filled in. The returned surface is a plain pointer that the test does not free.
  const SDL_Surface* baked = highlight.BakeFromPixels(
      std::shared_ptr<SDL_Surface>(ReadSpritePixels(*renderer, *highlight.mask()->sprite()).release(),
                                   platform::render::SurfaceDeleter{}),
      nullptr, renderer.get());
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(At(*baked, 0, 0).a, 0);
  EXPECT_EQ(At(*baked, 2, 2).a, 255);
  // Only the bake draws now, inside the group.
  EXPECT_FALSE(stroke.Enabled());
  EXPECT_FALSE(gradientRenderer.Enabled());
  // The node does not exist in the hierarchy built above; baking creates it under the highlight's
  // root.
  platform::scene::Transform* bakedNode = root.transform().Find("Baked");
  ASSERT_NE(bakedNode, nullptr);
  EXPECT_NE(bakedNode->gameObject().GetComponent<SpriteRenderer>()->sprite(), nullptr);
  // The flattened picture holds it all: the gradient lets go of its copy of the item's pixels.
  EXPECT_EQ(gradientNode.GetComponent<GradientScript>()->PictureKey(), "");
  EXPECT_EQ(gradientNode.GetComponent<GradientScript>()->Bake(), nullptr);
}

}  // namespace
}  // namespace game
