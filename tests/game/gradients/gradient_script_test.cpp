/*
 * Checks a component that turns gradient settings into material properties and bakes them over a
 * picture. Setters write named values into the material, which the tests read back directly. Bake
 * then combines the picture with these values, and BakeCount tells real work from a result that
 * was reused. A picture has to be set first, or Bake returns null.
 */
#include <gtest/gtest.h>

#include "game/level/gradients/gradient_script.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/game/gradients/gradient_scene_fixture.h"

namespace game {
namespace {

using platform::Color;
using platform::render::Gradient;
using testing::GradientSceneTest;
using testing::Picture;
using testing::Rgba;

// Both components sit on one node, because the script drives the renderer it finds beside it. The
// pointers are borrowed from that node.
class GradientScriptTest : public GradientSceneTest {
 protected:
  GradientScriptTest() {
    auto& node = platform::scene::GameObject::Create("Gradient");
    renderer = &node.AddComponent<platform::scene::SpriteRenderer>();
    script = &node.AddComponent<GradientScript>();
  }

  platform::scene::SpriteRenderer* renderer = nullptr;
  GradientScript* script = nullptr;
};

TEST_F(GradientScriptTest, DrivesTheRendererOnItsNodeWithAMaterialFromTheStart) {
  EXPECT_EQ(script->TargetRenderer(), renderer);
  ASSERT_NE(script->Material(), nullptr);
  EXPECT_FALSE(script->IsDisable());
}

TEST_F(GradientScriptTest, WritesGradientKeysUnderNumberedNamesWithTheirCounts) {
  Gradient gradient;
  gradient.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.4f}, {Color(0, 0, 1), 1.0f}}, {{0.2f, 0.0f}, {0.9f, 1.0f}});
  script->SetGradientColor(gradient);
  const auto& m = *script->Material();
  // Lists are spread over numbered properties, with the counts telling how many are valid. Three
  // colour keys fill indices 0 to 2 and two alpha keys fill 0 and 1, so index 3 and index 2 must
  // not exist.
  EXPECT_EQ(m.GetInt("_flagUpdateGradient"), 1);
  EXPECT_EQ(m.GetColor("_GradientColor0"), Color(1, 0, 0));
  EXPECT_EQ(m.GetColor("_GradientColor2"), Color(0, 0, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_GradientColorTime1"), 0.4f);
  EXPECT_FLOAT_EQ(m.GetFloat("_CountColors"), 3.0f);
  EXPECT_FLOAT_EQ(m.GetFloat("_GradientAlpha0"), 0.2f);
  EXPECT_FLOAT_EQ(m.GetFloat("_GradientAlphaTime1"), 1.0f);
  EXPECT_FLOAT_EQ(m.GetFloat("_CountAlpha"), 2.0f);
  EXPECT_FALSE(m.HasColor("_GradientColor3"));
  EXPECT_FALSE(m.HasFloat("_GradientAlpha2"));
}

TEST_F(GradientScriptTest, WritesScalarPropertiesAndTheAngleInRadians) {
  script->SetAngleGradient(180.0f);
  script->SetIntensityGradient(0.75f);
  script->SetReflectGradient(true);
  script->SetGradientMode(GradientModeEnum::Rhombus);
  script->SetGradientBlendMode(GradientBlendModeEnum::Multiplication);
  script->SetColorPicture(Color(0.5f, 0.5f, 0.5f, 1));
  const auto& m = *script->Material();
  // Degrees go in and radians come out: 180 * pi / 180 = 3.1415927.
  EXPECT_FLOAT_EQ(m.GetFloat("_AngleGradient"), 3.1415927f);
  EXPECT_FLOAT_EQ(m.GetFloat("_IntensityGradient"), 0.75f);
  EXPECT_EQ(m.GetInt("_ReflectGradient"), 1);
  // Modes reach the material as the numbers of their enumerators, so reordering either enum would
  // change what is stored here.
  EXPECT_EQ(m.GetInt("_GradientMode"), 4);
  EXPECT_EQ(m.GetInt("_GradientBlendMode"), 1);
  EXPECT_EQ(m.GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(GradientScriptTest, RewritingEqualPropertiesEveryFrameBakesOnceAndAChangeBakesAgain) {
  script->SetPicture("test/white", Picture(8, 8, {255, 255, 255, 255}));
  script->SetIntensityGradient(0.5f);
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    // Writing an equal value again must not mark the bake as stale. Otherwise a caller that sets
    // its properties every frame would pay for a bake every frame.
    script->SetIntensityGradient(0.5f);
    ASSERT_NE(script->Bake(), nullptr);
  }
  EXPECT_EQ(script->BakeCount(), 1);

  script->SetIntensityGradient(0.6f);
  Frames();
  script->Bake();
  EXPECT_EQ(script->BakeCount(), 2);

  // Back to an earlier property set: the cache still holds that bake.
  script->SetIntensityGradient(0.5f);
  // The count moves 1, 2, 2: intensity 0.5 is baked once, 0.6 once, and the return to 0.5 is
  // served from the cache.
  script->Bake();
  EXPECT_EQ(script->BakeCount(), 2);
}

TEST_F(GradientScriptTest, WithoutAPictureNothingIsBaked) {
  Frames(2);
  EXPECT_EQ(script->Bake(), nullptr);
  EXPECT_EQ(script->BakeCount(), 0);
}

TEST_F(GradientScriptTest, TheBakeTintsThePictureByTheGradient) {
  Gradient red;
  // Both keys have the same colour, so the result does not depend on where a pixel lies along the
  // gradient.
  red.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(1, 0, 0), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  // On a black picture a multiplying blend would stay black. Full red at intensity 1 shows that
  // the default blend puts the gradient colour in place, while the picture keeps its own alpha of
  // 200.
  script->SetPicture("test/grey", Picture(2, 2, {0, 0, 0, 200}));
  script->SetGradientColor(red);
  script->SetIntensityGradient(1.0f);
  const SDL_Surface* baked = script->Bake();
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(testing::At(*baked, 0, 0), (Rgba{255, 0, 0, 200}));
}

TEST_F(GradientScriptTest, DisablingSetsTheFlagAndEnableClearsIt) {
  // The flag follows the component's enabled state even when that is changed through the general
  // setter and not through the script's own method.
  script->SetEnabled(false);
  EXPECT_TRUE(script->IsDisable());
  script->Enable();
  EXPECT_FALSE(script->IsDisable());
}

}  // namespace
}  // namespace game
