/*
 * Checks how an item's highlight is composed from a mask, a stroke and a gradient, first on plain
 * pixels and then through the component. The pixel function stacks layers from bottom to top and
 * cuts the masked ones by the mask's alpha. The component supplies those layers from its child
 * nodes and bakes once pixels can be read. Until then it reports the bake as pending, which is the
 * state a headless run without a renderer stays in.
 */
#include <gtest/gtest.h>

#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/item_highlight_bake.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/sprite_mask.h"
#include "platform/app/log.h"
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

// A 4x4 mask: the top row clear, (0, 1) exactly at the cut-off, (1, 1) just below it, the rest solid.
std::shared_ptr<SDL_Surface> TinyMask() {
  // The cut-off lies at alpha 51, which is 0.2 * 255, so the pixels with 51 and 50 test both sides
  // of it.
  auto mask = Picture(4, 4, {255, 255, 255, 255});
  for (int x = 0; x < 4; ++x) Put(*mask, x, 0, {255, 255, 255, 0});
  Put(*mask, 0, 1, {255, 255, 255, 51});
  Put(*mask, 1, 1, {255, 255, 255, 50});
  return mask;
}

TEST(BakeItemHighlight, AMaskedLayerKeepsOnlyPixelsWhereTheMaskAlphaReachesTheCutOff) {
  auto mask = TinyMask();
  auto red = Picture(4, 4, {255, 0, 0, 255});
  // A layer consists of its picture, a tint and a flag that says whether the mask applies to it.
  // The result takes its size from the mask.
  platform::render::SurfacePtr baked = BakeItemHighlight(*mask, {{red.get(), Color::White(), true}});
  ASSERT_NE(baked, nullptr);
  ASSERT_EQ(baked->w, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(At(*baked, x, 0).a, 0) << x;
  // The mask only decides whether a pixel is kept and does not scale its alpha: a mask alpha of 51
  // still leaves the red pixel at 255.
  EXPECT_EQ(At(*baked, 0, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(*baked, 1, 1).a, 0);
  EXPECT_EQ(At(*baked, 3, 3), (Rgba{255, 0, 0, 255}));
}

TEST(BakeItemHighlight, LayersStackInOrderTintedAndStretchedOverTheMask) {
  auto mask = TinyMask();
  auto blue = Picture(2, 2, {0, 0, 255, 255});  // stretched over 4x4
  auto red = Picture(4, 4, {255, 0, 0, 255});
  platform::render::SurfacePtr baked =
      BakeItemHighlight(*mask, {{blue.get(), Color(1, 1, 1, 0.5f), false}, {red.get(), Color::White(), true}});
  // Outside the mask only the half-transparent unmasked layer shows.
  const Rgba outside = At(*baked, 2, 0);
  // The colour is not multiplied by the alpha. Half-transparent blue keeps b at 255 and carries
  // the tint in its alpha of about 127.5, hence the tolerance of 1.
  EXPECT_EQ(outside.b, 255);
  EXPECT_NEAR(outside.a, 128, 1);
  // Inside, the opaque masked layer on top covers it.
  EXPECT_EQ(At(*baked, 2, 2), (Rgba{255, 0, 0, 255}));
}

// Builds by hand the tree a highlight expects: the item, below it the highlight root with its
// sorting group, and below that the stroke, mask and gradient nodes.
class LevelItemGradientTest : public testing::GradientSceneTest {
 protected:
  LevelItemGradientTest() {
    item = &GameObject::Create("frog_01");
    itemRenderer = &item->AddComponent<SpriteRenderer>();
    root = &GameObject::Create("ItemGradient", &item->transform());
    root->AddComponent<platform::scene::SortingGroup>().SetSortingOrder(1002);
    GameObject& strokeNode = GameObject::Create("Stroke", &root->transform());
    stroke = &strokeNode.AddComponent<SpriteRenderer>();
    mask = &GameObject::Create("Mask", &root->transform()).AddComponent<SpriteMask>();
    GameObject& gradientNode = GameObject::Create("Gradient", &root->transform());
    gradientNode.AddComponent<SpriteRenderer>().SetSortingOrder(1);
    script = &gradientNode.AddComponent<GradientScript>();
    // Added after the children, so the parts exist whenever the highlight looks for them. The root
    // is switched off last, which leaves the highlight in its normal resting state.
    highlight = &root->AddComponent<LevelItemGradient>();
    root->SetActive(false);
  }

  static GradientConfig Green() {
    GradientConfig config;
    config.Id = 7;
    // Two equal keys make the gradient plain green, so expected pixels do not depend on its mode
    // or angle.
    config.Gradient.SetKeys({{Color(0, 1, 0), 0.0f}, {Color(0, 1, 0), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return config;
  }

  static std::shared_ptr<platform::scene::Sprite> HeaderOnlySprite() {
    // Such a sprite knows its key, file and world size but has no pixels loaded, which is what
    // makes a bake wait.
    return platform::scene::Sprite::Deferred({.key = "sprites/test/frog", .file = "frog.svg", .worldSize = {1, 1}});
  }

  GameObject* item = nullptr;
  SpriteRenderer* itemRenderer = nullptr;
  GameObject* root = nullptr;
  SpriteRenderer* stroke = nullptr;
  SpriteMask* mask = nullptr;
  GradientScript* script = nullptr;
  LevelItemGradient* highlight = nullptr;
};

TEST_F(LevelItemGradientTest, FindsItsPartsByTypeAndTheStrokeByName) {
  // Both the stroke and the gradient node carry a SpriteRenderer, so the type alone could not tell
  // which one is the stroke.
  EXPECT_EQ(highlight->stroke(), stroke);
  EXPECT_EQ(highlight->mask(), mask);
  EXPECT_EQ(highlight->gradient(), script);
  ASSERT_NE(highlight->sortingGroup(), nullptr);
  EXPECT_EQ(highlight->sortingGroup()->SortingOrder(), 1002);
}

TEST_F(LevelItemGradientTest, BakesTheGradientInsideTheMaskOverTheStroke) {
  // SetGradient returns the highlight itself, which allows calls to be chained.
  EXPECT_EQ(&highlight->SetGradient(Green()), highlight);
  script->SetGradientBlendMode(GradientBlendModeEnum::Multiplication);
  script->SetIntensityGradient(1.0f);
  auto pixels = TinyMask();
  // The same picture serves for both arguments, so the faint pixels of the mask are also the faint
  // pixels of the stroke.
  const SDL_Surface* baked = highlight->BakeFromPixels(pixels, pixels.get());
  ASSERT_NE(baked, nullptr);
  EXPECT_TRUE(highlight->IsBaked());
  // Inside: the white picture multiplied by the green gradient.
  EXPECT_EQ(At(*baked, 3, 3), (Rgba{0, 255, 0, 255}));
  // At the cut-off both faint layers show: green over the faint white stroke.
  EXPECT_EQ(At(*baked, 0, 1).g, 255);
  // Two layers of alpha 51 lie over each other: 51 + 51 * (1 - 0.2) = 91.8, rounded to 92.
  EXPECT_NEAR(At(*baked, 0, 1).a, 92, 1);
  // Outside: the stroke (the item's own faint pixel) alone; the top row stays clear.
  EXPECT_EQ(At(*baked, 1, 1), (Rgba{255, 255, 255, 50}));
  EXPECT_EQ(At(*baked, 2, 0).a, 0);
}

TEST_F(LevelItemGradientTest, SwitchingOnRepairsLostSpritesFromTheItemAndWaitsForARendererToBake) {
  // Only the item has a sprite at this point. The stroke and the mask have none, which is the loss
  // that Enable has to repair.
  itemRenderer->SetSprite(HeaderOnlySprite());
  highlight->SetItemId(10);
  platform::LogCapture log;
  highlight->Enable(true);
  EXPECT_TRUE(root->ActiveSelf());
  // Both parts take over the very sprite object of the item, not one that merely looks the same.
  EXPECT_EQ(stroke->sprite(), itemRenderer->sprite());
  EXPECT_EQ(mask->sprite(), itemRenderer->sprite());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Level Item 10 Lost Gradient Renderer, Fixed"));
  // Headless with no renderer: nothing to read the sprite through yet.
  EXPECT_TRUE(highlight->IsBakePending());
  EXPECT_FALSE(highlight->IsBaked());

  // The log is cleared so that the count covers the second switch alone. The repaired sprites
  // survive switching off, so there is nothing left to warn about.
  log.Clear();
  highlight->Enable(false);
  highlight->Enable(true);
  EXPECT_EQ(log.Count("Lost Gradient Renderer"), 0u);
  highlight->Enable(false);
  EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace game
