// PlayTransform: the curve a flight takes and the time it lasts.
#include "game/level/vfx/play_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/random_source.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

using platform::Vector3;

// Checks the middle point of the flight curve against a twin random generator, then a whole flight
// against stepped engine time. The first test calls PathMiddle directly; the second moves a real
// game object and expects one landing callback at the same moment for either duration argument.
float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The curve's middle point: f of the way (the argument limited to [0, 1], or random in [0.1, 0.5]
// when it is negative) plus a sideways push in [-1.5, 1.5] on x, at z 0.
TEST(PlayTransformTest, TheMiddlePointFollowsTheDurationArgument) {
  const Vector3 from{0.0f, 0.0f, 3.0f}, to{4.0f, 8.0f, 3.0f};
  struct Case {
    float duration;
    float share;  // negative: drawn
  };
  const Case cases[] = {{2.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-1.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    // Both generators start from one seed, so the twin yields the numbers PathMiddle draws. It has
    // to draw in the same order: the share first, and only for a negative duration, then the side.
    platform::tween::RandomSource random(7), twin(7);
    const float share = c.share < 0.0f ? twin.Range(PlayTransform::kMinRandomShare, PlayTransform::kMaxRandomShare) : c.share;
    const float side = twin.Range(-PlayTransform::kMaxSideOffset, PlayTransform::kMaxSideOffset);
    const Vector3 middle = PlayTransform::PathMiddle(from, to, c.duration, random);
    // from is 0 on x and y, so a share of the way is a plain product: 0.5 gives y 4, and x 2 plus
    // the side.
    EXPECT_FLOAT_EQ(middle.x, to.x * share + side);
    EXPECT_FLOAT_EQ(middle.y, to.y * share);
    EXPECT_FLOAT_EQ(middle.z, 0.0f);
    EXPECT_GE(share, 0.0f);
    EXPECT_LE(share, 1.0f);
    EXPECT_LE(std::abs(side), PlayTransform::kMaxSideOffset);
  }
}

TEST(PlayTransformTest, AFlightTakesItsTimeWhateverTheArgumentAndEndsAtItsTargetShrunk) {
  testing_support::EngineLayers layers;
  // Adding a half before the cast rounds to the nearest frame: 0.1 s is 6 frames even if the
  // product falls just under 6.
  auto stepSeconds = [&](double seconds) { layers.Step(static_cast<int>(seconds * 60.0 + 0.5)); };
  for (float duration : {2.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    auto& star = platform::scene::GameObject::Create("Star");
    int landed = 0;
    PlayTransform::AnimatePath(star.transform(), {1, 1, 0}, {5, -2, 0}, duration, [&] { ++landed; });
    EXPECT_EQ(star.transform().Position(), (Vector3{1, 1, 0})) << "it starts where it is told";
    stepSeconds(PlayTransform::kFlightSeconds - 0.05);
    EXPECT_EQ(landed, 0);
    stepSeconds(0.1);
    EXPECT_EQ(landed, 1);
    // Distance leaves z out, so this covers x and y only.
    EXPECT_NEAR(Distance(star.transform().Position(), {5, -2, 0}), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(star.transform().LocalScale().x, 0.0f);
    platform::scene::Destroy(star);
  }
}

}  // namespace
}  // namespace game
