/*
 * Checks which world points a circle collider contains, what box it reports and which radii it
 * accepts. The circle usually hangs under a parent that moves, turns, mirrors or stretches it, so
 * its centre goes through the full transform. Its radius is multiplied by the larger axis scale
 * regardless of sign, which keeps the world shape a true circle. Points on the rim count as
 * inside.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/physics/circle_collider_2d.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics::testing {
namespace {

// The point is in world units and inside is the expected answer. The diagonal rim case lies
// slightly within the rim, since 0.7 squared twice gives 0.98.
struct CircleCase {
  const char* what;
  Vector3 parentScale;
  float parentDegrees;
  Vector2 point;
  bool inside;
};

// A circle of radius 1 at local offset (1, 0) under a parent at (5, 5). Worked by hand: the centre
// lands at (6, 5) plainly, (4, 5) mirrored, (5, 6) turned a quarter, (7, 5) under a (2, 0.5) scale,
// where the radius becomes 2 from the longer axis.
const CircleCase kCircleCases[] = {
    {"centre", {1, 1, 1}, 0, {6.0f, 5.0f}, true},
    {"on the rim", {1, 1, 1}, 0, {7.0f, 5.0f}, true},
    {"just past the rim", {1, 1, 1}, 0, {7.01f, 5.0f}, false},
    {"on the diagonal rim", {1, 1, 1}, 0, {6.7f, 5.7f}, true},
    {"the node, away from the offset centre", {1, 1, 1}, 0, {4.9f, 5.0f}, false},
    {"mirrored centre", {-1, 1, 1}, 0, {4.0f, 5.0f}, true},
    {"mirrored: the unmirrored far rim is out", {-1, 1, 1}, 0, {6.5f, 5.0f}, false},
    {"turned centre", {1, 1, 1}, 90, {5.0f, 6.0f}, true},
    {"turned: the unturned centre is out", {1, 1, 1}, 90, {6.5f, 5.0f}, false},
    {"stretched: long axis reach", {2, 0.5f, 1}, 0, {9.0f, 5.0f}, true},
    {"stretched: the short axis uses the longer radius too", {2, 0.5f, 1}, 0, {7.0f, 6.9f}, true},
    {"stretched: past the longer radius", {2, 0.5f, 1}, 0, {7.0f, 7.1f}, false},
    {"squashed the other way: the y axis is longer", {0.5f, 3, 1}, 0, {5.5f, 7.9f}, true},
};

class CircleColliderTest : public PhysicsTest {};

TEST_F(CircleColliderTest, WorldPointTestsFollowTheNodeAndUseTheLongerAxisForTheRadius) {
  for (const CircleCase& c : kCircleCases) {
    // Nodes of earlier rounds stay in the world, but OverlapPoint asks this one circle, so they
    // cannot affect the answer.
    auto& parent = Node("Parent", nullptr, {5, 5, 0}, c.parentDegrees, c.parentScale);
    auto& circle = Node("Circle", &parent.transform()).AddComponent<CircleCollider2D>();
    circle.SetRadius(1.0f);
    circle.SetOffset({1.0f, 0.0f});
    EXPECT_EQ(circle.OverlapPoint(c.point), c.inside) << c.what;
  }
}

// The centre lands at (7, 5) and the radius grows to 2, so the box starts at (5, 3) and is 4 wide
// and high, although y is squashed.
TEST_F(CircleColliderTest, BoundsAreTheSquareAroundTheWorldCircle) {
  auto& parent = Node("Parent", nullptr, {5, 5, 0}, 0, {2, 0.5f, 1});
  auto& circle = Node("Circle", &parent.transform()).AddComponent<CircleCollider2D>();
  circle.SetRadius(1.0f);
  circle.SetOffset({1.0f, 0.0f});
  EXPECT_EQ(circle.Bounds(), Rect(5, 3, 4, 4));
}

TEST_F(CircleColliderTest, NewCircleHasTheDefaultRadiusAtTheNode) {
  auto& circle = Node("Circle", nullptr, {2, 0, 0}).AddComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle.Radius(), CircleCollider2D::kDefaultRadius);
  // These two points pin the default radius between 0.4 and 0.6 around the node at x 2.
  EXPECT_TRUE(circle.OverlapPoint({2.4f, 0.0f}));
  EXPECT_FALSE(circle.OverlapPoint({2.6f, 0.0f}));
}

TEST_F(CircleColliderTest, RadiusZeroHoldsOnlyItsCentreAndANegativeRadiusThrows) {
  auto& circle = Node("Circle").AddComponent<CircleCollider2D>();
  circle.SetRadius(0.0f);
  EXPECT_TRUE(circle.OverlapPoint({0.0f, 0.0f}));
  EXPECT_FALSE(circle.OverlapPoint({0.01f, 0.0f}));
  EXPECT_THROW(circle.SetRadius(-1.0f), ArgumentException);
  // The rejected value leaves the radius as it was.
  EXPECT_FLOAT_EQ(circle.Radius(), 0.0f);
}

}  // namespace
}  // namespace platform::physics::testing
