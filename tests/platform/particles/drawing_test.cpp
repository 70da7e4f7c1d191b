// Particles and outlines drawn for real into an offscreen frame: 40 x 40 pixels, the camera at the
// origin with size 2, so 4 x 4 world units at 10 pixels per unit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/outline_renderer.h"
#include "tests/platform/scene/sprite_test_fixture.h"

namespace particles_test {
namespace {

using namespace platform;
using namespace platform::particles;
using render_test::Rgba;

// Builds small scenes, renders each with Frame() and compares single pixels, picked by world
// position through At(), with expected colours. A picture does not follow later changes, so each
// test renders again after it moves, recolours or disables something. The particle test gets its
// systems from OneParticle(); the outline tests put an OutlineRenderer on the same object as a
// sprite, so both share one transform. Near() replaces exact comparison where tinting and blending
// may shift a channel slightly.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class DrawingTest : public sprite_test::SpriteFixture {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp before the camera is made, and GoogleTest then skips the
    // test body, so no test draws through a null renderer.
    ASSERT_NE(renderer, nullptr);
    MakeCamera({0, 0, -10}, 2);
  }

  // One still red particle of size 1 at the centre of a node at `at`.
  ParticleSystem& OneParticle(Vector3 at, SimulationSpace space) {
    auto& object = scene::GameObject::Create("Sparks");
    // The node must be in place before Simulate(): a World particle stays where it was emitted, so
    // a later move would leave it behind.
    object.transform().SetLocalPosition(at);
    auto& system = object.AddComponent<ParticleSystem>();
    system.Main().playOnAwake = false;
    system.Main().startSpeed = 0.0f;
    system.Main().startLifetime = 10.0f;
    system.Main().startColor = Color(1, 0, 0);
    system.Main().simulationSpace = space;
    // One particle per second, simulated for one second, gives exactly one particle. Its lifetime
    // of 10 seconds keeps it alive while the test draws its frames.
    system.Emission().rateOverTime = 1.0f;
    system.Shape().radius = 0.0f;
    system.Simulate(1.0f);
    object.AddComponent<ParticleSystemRenderer>();
    return system;
  }
};

TEST_F(DrawingTest, ParticlesDrawAsColouredSquaresOfTheirSize) {
  auto& local = OneParticle({1, 1, 0}, SimulationSpace::Local);
  auto& world = OneParticle({-1, -1, 0}, SimulationSpace::World);
  ASSERT_EQ(local.ParticleCount(), 1u);
  auto picture = Frame();
  EXPECT_EQ(At(picture, {1, 1}), kRed);
  // This point is 0.4 from the centre on both axes, inside the half size of 0.5 but 0.57 away
  // along the diagonal, so a round particle would miss it.
  EXPECT_EQ(At(picture, {1.4f, 0.6f}), kRed);
  EXPECT_EQ(At(picture, {1.7f, 1}), kBlack) << "half the size of 1 from the centre";
  EXPECT_EQ(At(picture, {-1, -1}), kRed);

  // A local particle follows its node; a world one stays where it was emitted.
  local.transform().SetLocalPosition({-1, 1, 0});
  // The two nodes move to the corners that were empty. The local particle must leave (1, 1) for
  // (-1, 1), while the world particle must stay at (-1, -1) although its node is now at (1, -1).
  world.transform().SetLocalPosition({1, -1, 0});
  picture = Frame();
  EXPECT_EQ(At(picture, {-1, 1}), kRed);
  EXPECT_EQ(At(picture, {1, 1}), kBlack);
  EXPECT_EQ(At(picture, {-1, -1}), kRed);
  EXPECT_EQ(At(picture, {1, -1}), kBlack);

  local.gameObject().GetComponent<ParticleSystemRenderer>()->SetEnabled(false);
  picture = Frame();
  EXPECT_EQ(At(picture, {-1, 1}), kBlack) << "a disabled renderer draws nothing";
  // The particle still exists, so the black pixel comes from the disabled renderer and not from an
  // expired particle.
  EXPECT_EQ(local.ParticleCount(), 1u);
}

TEST_F(DrawingTest, AnOutlineDrawsARimOfItsWidthInItsColour) {
  auto& item = MakeSprite("Item", 1);  // a white square of 1 unit at the origin
  auto& outline = item.gameObject().AddComponent<scene::OutlineRenderer>();
  outline.SetSprite(item.sprite());
  // Order 0 is below the item's 1, so the item hides the middle of the silhouette and only the rim
  // shows.
  outline.SetSortingOrder(0);
  outline.Parameters().color = Color(0, 1, 0);
  // The item ends 0.5 from the centre, so the rim runs from 0.5 to 0.8. The probes at 0.65 hit its
  // middle and the one at 0.95 lies outside.
  outline.Parameters().width = 0.3f;
  auto picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), kWhite) << "the item draws on top";
  EXPECT_EQ(At(picture, {0.65f, 0}), kGreen);
  EXPECT_EQ(At(picture, {0, -0.65f}), kGreen);
  EXPECT_EQ(At(picture, {0.95f, 0}), kBlack) << "no farther than the width";

  outline.Parameters().color.a = 0.0f;
  picture = Frame();
  EXPECT_EQ(At(picture, {0.65f, 0}), kBlack) << "alpha 0 hides the rim";

  outline.Parameters().color.a = 1.0f;
  // The outline sits on the item's own node, so both double: the item now ends at 1.0 and the rim
  // at (0.5 + 0.3) * 2 = 1.6, with 1.3 in the middle.
  outline.transform().SetLocalScale({2, 2, 1});
  picture = Frame();
  EXPECT_EQ(At(picture, {1.3f, 0}), kGreen) << "the rim scales with the node";

  // Taken before Destroy(), because `outline` must not be used to reach the parameters afterwards;
  // the Ref tests false once they are gone.
  const Ref<scene::OutlineParameters> parameters(&outline.Parameters());
  scene::Destroy(outline);
  EXPECT_FALSE(parameters) << "the parameters die with the renderer";
  picture = Frame();
  EXPECT_EQ(At(picture, {1.3f, 0}), kBlack);
}

// Within `tolerance` on every channel: the silhouette passes through 8-bit tints and blending.
::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
  // The limit is inclusive: with a tolerance of 2, channels of 100 and 102 pass and 100 and 103
  // fail.
  const auto off = [&](uint8_t a, uint8_t e) { return std::abs(static_cast<int>(a) - static_cast<int>(e)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a)) {
    // The unary plus promotes each uint8_t to int, so the message shows numbers instead of
    // characters.
    return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a
                                         << ") is not near (" << +expected.r << ", " << +expected.g << ", "
                                         << +expected.b << ", " << +expected.a << ")";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DrawingTest, ADarkManyColouredSpritesRimIsTheOutlineColourOnEverySide) {
  // Dark blue on the left, dark red on the right: tinted copies of these would come out near black.
  const Color blue(0.05f, 0.05f, 0.3f);
  const auto dark = std::make_shared<scene::Sprite>(Texture(2, 2, blue, Color(0.3f, 0.02f, 0.02f)), 2.0f);
  auto& item = MakeSprite("Item", 1, {}, nullptr, dark);
  auto& outline = item.gameObject().AddComponent<scene::OutlineRenderer>();
  outline.SetSprite(dark);
  outline.SetSortingOrder(0);
  const Color colour(1.0f, 0.95f, 0.55f);  // the hint navigator's pale yellow
  const Rgba expected{colour.R8(), colour.G8(), colour.B8(), 255};
  outline.Parameters().color = colour;
  outline.Parameters().width = 0.3f;

  auto picture = Frame();
  // The points cover all four sides and two opposite corners, so the rim is probed beside both the
  // blue and the red half. (0.6, 0.6) is 0.14 from the item's corner, well within the width.
  for (const Vector2 rim : {Vector2{0.65f, 0}, Vector2{-0.65f, 0}, Vector2{0, 0.65f}, Vector2{0, -0.65f},
                            Vector2{0.6f, 0.6f}, Vector2{-0.6f, -0.6f}}) {
    EXPECT_TRUE(Near(At(picture, rim), expected)) << "at " << rim.x << ", " << rim.y;
  }
  EXPECT_EQ(At(picture, {-0.25f, 0}), (Rgba{blue.R8(), blue.G8(), blue.B8(), 255})) << "the item itself draws on top";
  EXPECT_EQ(At(picture, {0.95f, 0}), kBlack);

  // Faded, the rim is the same colour over black, only darker (where copies overlap they stack).
  outline.Parameters().color.a = 0.4f;
  picture = Frame();
  const Rgba faded = At(picture, {0.65f, 0});
  // No exact level is expected, since it depends on how many copies overlap: over black, one layer
  // at alpha 0.4 gives red 102 and two give 163. Both are clearly below 255.
  EXPECT_LT(faded.r, expected.r - 10);
  // The fade is measured on red and then predicted for the other channels. With red 102, k is 0.4,
  // so green 242 should come out near 97 and blue 140 near 56.
  const float k = static_cast<float>(faded.r) / static_cast<float>(expected.r);
  EXPECT_TRUE(Near(faded, Rgba{faded.r, static_cast<uint8_t>(k * expected.g + 0.5f), static_cast<uint8_t>(k * expected.b + 0.5f), 255}, 3));
}

TEST_F(DrawingTest, AnOutlineAboveTheSceneryDrawsItsItemOverTheRimWhenAskedEvenAtAlphaZero) {
  const Color blue(0.05f, 0.05f, 0.3f);
  const Rgba itemColour{blue.R8(), blue.G8(), blue.B8(), 255};
  const auto dark = std::make_shared<scene::Sprite>(Texture(2, 2, blue, blue), 2.0f);
  auto& item = MakeSprite("Item", 1, {}, nullptr, dark);
  MakeSprite("Grass", 3, {0, -0.5f, 0}, nullptr, Solid(Color(0, 1, 0), 1));  // covers the item's lower half
  auto& outline = item.gameObject().AddComponent<scene::OutlineRenderer>();
  outline.SetSprite(dark);
  // The orders are item 1, grass 3, outline 5, so whatever the outline draws lands on top of both.
  outline.SetSortingOrder(5);
  outline.Parameters().color = Color(1, 0, 0);
  outline.Parameters().width = 0.3f;

  auto picture = Frame();
  EXPECT_EQ(At(picture, {0, -0.25f}), kRed) << "without the item drawn over it, the silhouette covers the item";

  // The probe at (0, -0.25) lies inside both the item and the grass, so it can only show the
  // item's colour if the outline draws the sprite again above order 3.
  outline.SetDrawsSprite(true);
  picture = Frame();
  EXPECT_EQ(At(picture, {0, -0.25f}), itemColour) << "the item over the grass, inside its rim";
  EXPECT_EQ(At(picture, {0.65f, 0}), kRed);
  EXPECT_EQ(At(picture, {0, -0.65f}), kRed) << "the rim over the grass";

  outline.Parameters().color.a = 0.0f;
  picture = Frame();
  EXPECT_EQ(At(picture, {0, -0.25f}), itemColour) << "the item stays over the grass through the pulse's trough";
  // This point is beside the grass, so a hidden rim leaves the black background.
  EXPECT_EQ(At(picture, {0.65f, 0}), kBlack);
}

}  // namespace
}  // namespace particles_test
