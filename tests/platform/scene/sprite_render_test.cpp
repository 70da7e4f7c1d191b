// Sprites drawn for real: the mirrored node matrix, and overlapping sprites read back from an
// offscreen frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/log.h"
#include "platform/content/content_store.h"
#include "platform/render/texture_cache.h"
#include "sprite_test_fixture.h"

namespace sprite_test {
namespace {

using render_test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
const Color kRedColor{1, 0, 0};
const Color kBlueColor{0, 0, 1};

// 40 x 40 pixels, camera at the origin with size 2: 4 x 4 world units, 10 pixels per unit.
class SpriteRenderTest : public SpriteFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(renderer, nullptr);
    MakeCamera({0, 0, -10}, 2);
  }
};

struct MirrorCase {
  const char* name;
  bool flipX, flipY;
  Vector3 parentScale;
  Vector2 expected;  // where the local point (1, 0.5) lands, the node at (3, 2)
};

TEST_F(SpriteRenderTest, FlipsAndNegativeScalesMirrorThroughTheNodeMatrix) {
  const MirrorCase cases[] = {
      {"plain", false, false, {1, 1, 1}, {4, 2.5f}},
      {"flipX", true, false, {1, 1, 1}, {2, 2.5f}},
      {"flipY", false, true, {1, 1, 1}, {4, 1.5f}},
      {"both", true, true, {1, 1, 1}, {2, 1.5f}},
      {"parent mirrored in x", false, false, {-1, 1, 1}, {-4, 2.5f}},  // the node itself lands at (-3, 2)
      {"parent mirror undone by flipX", true, false, {-1, 1, 1}, {-2, 2.5f}},
      {"parent scaled by -2 in y", false, false, {1, -2, 1}, {4, -5}},
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalScale(c.parentScale);
    SpriteRenderer& sprite = MakeSprite("S", 0, {3, 2, 0}, &parent.transform());
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    const Vector2 p = sprite.LocalToWorld().Apply({1, 0.5f});
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    Destroy(parent);
  }
}

TEST_F(SpriteRenderTest, AMirroredSpriteDrawsItsTextureReversed) {
  // A 2 x 1 unit sprite, red on its left half and blue on its right, centred at the origin.
  auto sprite = std::make_shared<Sprite>(Texture(4, 2, kRedColor, kBlueColor), 2.0f);
  SpriteRenderer& plain = MakeSprite("Plain", 0, {0, 1, 0}, nullptr, sprite);
  SpriteRenderer& mirrored = MakeSprite("Mirrored", 0, {0, -1, 0}, nullptr, sprite);
  mirrored.SetFlipX(true);
  (void)plain;

  const render_test::Picture picture = Frame();
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(At(picture, {-0.5f, 1}), kRed);
  EXPECT_EQ(At(picture, {0.5f, 1}), kBlue);
  EXPECT_EQ(At(picture, {-0.5f, -1}), kBlue);
  EXPECT_EQ(At(picture, {0.5f, -1}), kRed);
}

struct OverlapCase {
  const char* name;
  int redOrder, blueOrder;
  float redZ, blueZ;
  Rgba overlap;
};

TEST_F(SpriteRenderTest, OverlappingSpritesDrawInTheGlobalOrder) {
  const OverlapCase cases[] = {
      {"higher order on top", 2, 1, 0, 0, kRed},
      {"lower order below", 1, 2, 0, 0, kBlue},
      {"same order: the nearer on top", 0, 0, 1, -1, kBlue},
      {"same order and distance: the later made on top", 0, 0, 0, 0, kBlue},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Two 2 x 2 unit squares overlapping over x in [-0.5, 0.5].
    SpriteRenderer& red = MakeSprite("Red", c.redOrder, {-0.5f, 0, c.redZ}, nullptr, Solid(kRedColor, 2));
    SpriteRenderer& blue = MakeSprite("Blue", c.blueOrder, {0.5f, 0, c.blueZ}, nullptr, Solid(kBlueColor, 2));

    const render_test::Picture picture = Frame();
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(At(picture, {0, 0}), c.overlap);
    EXPECT_EQ(At(picture, {-1.2f, 0}), kRed);
    EXPECT_EQ(At(picture, {1.2f, 0}), kBlue);
    EXPECT_EQ(At(picture, {0, 1.5f}), kBlack);
    Destroy(red.gameObject());
    Destroy(blue.gameObject());
    engine.RunFrame();
  }
}

TEST_F(SpriteRenderTest, ColourMultipliesTheTextureAndAGroupKeepsOutsidersFromItsMiddle) {
  // The group at order 5 holds a blue square (order 0) and a white square tinted red (order 9); a
  // loose sprite at order 7 would sit between them if they were not grouped.
  SortingGroup& group = MakeGroup("G", 5);
  MakeSprite("Back", 0, {0, 0, 0}, &group.transform(), Solid(kBlueColor, 2));
  SpriteRenderer& front = MakeSprite("Front", 9, {0.5f, 0, 0}, &group.transform(), Solid(Color::White(), 1));
  front.SetColor(kRedColor);
  MakeSprite("Loose", 7, {0.5f, 0, 0}, nullptr, Solid(Color(0, 1, 0), 0.5f));

  const render_test::Picture picture = Frame();
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(At(picture, {0.5f, 0}), (Rgba{0, 255, 0, 255}));  // the loose sprite is above the whole group
  EXPECT_EQ(At(picture, {0.9f, 0.4f}), kRed);
  EXPECT_EQ(At(picture, {-0.5f, 0}), kBlue);
}

}  // namespace
}  // namespace sprite_test

namespace sprite_test {
namespace {

TEST_F(SpriteRenderTest, LoadedSvgSpriteKeepsItsWorldSizeAndGivesItsCacheReferenceBack) {
  std::filesystem::create_directories(dir / "content/sprites");
  std::ofstream(dir / "content/sprites/box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
                                                 << R"(<rect width="200" height="100" fill="#00ff00"/></svg>)";
  content::ContentStore store(dir / "content");
  std::shared_ptr<Sprite> sprite = Sprite::Load(store, *renderer, "sprites/box", {.svgPixelsPerUnit = 10});
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Texture()->Width(), 20);
  EXPECT_FLOAT_EQ(sprite->Size().x, 2);
  EXPECT_FLOAT_EQ(sprite->Size().y, 1);
  EXPECT_EQ(sprite->Bounds(), Rect(-1, -0.5f, 2, 1));
  const std::string key = sprite->CacheKey();
  EXPECT_EQ(renderer->Textures().RefCount(key), 1);
  sprite.reset();
  EXPECT_EQ(renderer->Textures().RefCount(key), 0);

  LogCapture logs;
  EXPECT_EQ(Sprite::Load(store, *renderer, "sprites/missing"), nullptr);
  EXPECT_TRUE(logs.Contains("[Sprite] no sprite 'sprites/missing'"));
}

}  // namespace
}  // namespace sprite_test
