// Particles and outlines drawn for real into an offscreen frame: 40 x 40 pixels, the camera at the
// origin with size 2, so 4 x 4 world units at 10 pixels per unit.
#include <gtest/gtest.h>

#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/outline_renderer.h"
#include "tests/platform/scene/sprite_test_fixture.h"

namespace particles_test {
namespace {

using namespace platform;
using namespace platform::particles;
using render_test::Rgba;

// Expected pixels with their alpha; black is what the checks look for wherever nothing was drawn.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class DrawingTest : public sprite_test::SpriteFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(renderer, nullptr);
    // With size 2 the view runs from -2 to 2 on both axes, so the points sampled below all fall
    // inside the frame.
    MakeCamera({0, 0, -10}, 2);
  }

  // One still red particle of size 1 at the centre of a node at `at`.
  ParticleSystem& OneParticle(Vector3 at, SimulationSpace space) {
    auto& object = scene::GameObject::Create("Sparks");
    // The node is placed before anything is emitted, because a world-space particle keeps the
    // place where it was born.
    object.transform().SetLocalPosition(at);
    auto& system = object.AddComponent<ParticleSystem>();
    // Only Simulate below may emit. Playing on awake would add particles during the frames the
    // tests render.
    system.Main().playOnAwake = false;
    system.Main().startSpeed = 0.0f;
    system.Main().startLifetime = 10.0f;
    system.Main().startColor = Color(1, 0, 0);
    system.Main().simulationSpace = space;
    system.Emission().rateOverTime = 1.0f;
    system.Shape().radius = 0.0f;
    // At one particle per second, a second of simulation emits exactly one, born at its very end
    // with 10 s to live. Simulate also leaves the system paused, so rendered frames neither age it
    // nor add another.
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
  // This point is 0.4 from the centre on both axes, about 0.57 in a straight line, so a round
  // particle of radius 0.5 would miss it.
  EXPECT_EQ(At(picture, {1.4f, 0.6f}), kRed);
  EXPECT_EQ(At(picture, {1.7f, 1}), kBlack) << "half the size of 1 from the centre";
  EXPECT_EQ(At(picture, {-1, -1}), kRed);

  // A local particle follows its node; a world one stays where it was emitted.
  local.transform().SetLocalPosition({-1, 1, 0});
  // The two nodes go to the corners that were empty so far, so each particle shows whether it
  // moved along.
  world.transform().SetLocalPosition({1, -1, 0});
  picture = Frame();
  EXPECT_EQ(At(picture, {-1, 1}), kRed);
  EXPECT_EQ(At(picture, {1, 1}), kBlack);
  EXPECT_EQ(At(picture, {-1, -1}), kRed);
  EXPECT_EQ(At(picture, {1, -1}), kBlack);

  // Hiding is up to the renderer alone; the system keeps its particle.
  local.gameObject().GetComponent<ParticleSystemRenderer>()->SetEnabled(false);
  picture = Frame();
  EXPECT_EQ(At(picture, {-1, 1}), kBlack) << "a disabled renderer draws nothing";
  EXPECT_EQ(local.ParticleCount(), 1u);
}

TEST_F(DrawingTest, AnOutlineDrawsARimOfItsWidthInItsColour) {
  // The square ends at 0.5, so with a width of 0.3 the rim covers 0.5 to 0.8. The samples at 0.65
  // sit in its middle and 0.95 lies beyond it.
  auto& item = MakeSprite("Item", 1);  // a white square of 1 unit at the origin
  auto& outline = item.gameObject().AddComponent<scene::OutlineRenderer>();
  outline.SetSprite(item.sprite());
  outline.SetSortingOrder(0);
  outline.Parameters().color = Color(0, 1, 0);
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
  // The outline shares the item's node, so both double: the square now ends at 1.0 and the rim
  // runs from there to 1.6.
  outline.transform().SetLocalScale({2, 2, 1});
  picture = Frame();
  EXPECT_EQ(At(picture, {1.3f, 0}), kGreen) << "the rim scales with the node";

  // The reference is taken while the outline still exists; it must turn false right after Destroy,
  // with no frame in between.
  const Ref<scene::OutlineParameters> parameters(&outline.Parameters());
  scene::Destroy(outline);
  EXPECT_FALSE(parameters) << "the parameters die with the renderer";
  picture = Frame();
  EXPECT_EQ(At(picture, {1.3f, 0}), kBlack);
}

}  // namespace
}  // namespace particles_test
