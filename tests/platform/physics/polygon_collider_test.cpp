/*
 * Checks the polygon collider in two parts: which world points it contains once its node's
 * transform is applied, and which point lists it accepts as a shape. World points are taken back
 * into the node's local space and tested there, with edges and corners counting as inside.
 * Validate returns a description of the first problem or an empty string, and SetPoints throws the
 * same text and keeps the old points. The tables hold the worked answers, and both validation
 * tests share one of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/physics/polygon_collider_2d.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics::testing {
namespace {

// A "U": two arms of width 1 standing on a bar 1 high, with a notch between the arms.
const std::vector<Vector2> kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// The point is given in the shape's own units, which are also world units here because the node
// stays at the origin.
struct PointCase {
  const char* what;
  Vector2 point;
  bool inside;
};

// Several points share a height with corners of the U, such as y 1 with the notch floor or y 3
// with the arm tops. A test that counts edge crossings easily counts a corner twice or not at all
// there, so these cases must stay.
const PointCase kUCases[] = {
    {"left arm", {0.5f, 2.0f}, true},
    {"right arm", {2.5f, 2.0f}, true},
    {"bar", {1.5f, 0.5f}, true},
    {"notch", {1.5f, 2.0f}, false},
    {"notch mouth between the arm tops", {1.5f, 3.0f}, false},
    {"left of the shape on the notch floor's line", {-0.5f, 1.0f}, false},
    {"bar interior on the notch floor's line", {0.5f, 1.0f}, true},
    {"right of the shape", {4.0f, 1.0f}, false},
    {"below the shape", {1.5f, -0.1f}, false},
    {"above an arm", {0.5f, 3.1f}, false},
    {"bottom edge", {1.5f, 0.0f}, true},
    {"notch wall", {1.0f, 2.0f}, true},
    {"notch floor", {1.5f, 1.0f}, true},
    {"concave corner", {2.0f, 1.0f}, true},
    {"outer corner", {3.0f, 3.0f}, true},
    {"top of the right arm", {2.5f, 3.0f}, true},
};

class PolygonColliderTest : public PhysicsTest {};

// The answer must not depend on whether the points run clockwise or counterclockwise.
TEST_F(PolygonColliderTest, ConcavePolygonContainsInteriorAndEdgePointsInEitherWinding) {
  // The same outline walked backwards, which also makes it start at another corner.
  std::vector<Vector2> reversed(kU.rbegin(), kU.rend());
  for (const auto& points : {kU, reversed}) {
    auto& shape = Node("U").AddComponent<PolygonCollider2D>();
    shape.SetPoints(points);
    for (const PointCase& c : kUCases) {
      EXPECT_EQ(shape.OverlapPoint(c.point), c.inside)
          << c.what << " (" << c.point.x << ", " << c.point.y << "), first point " << points[0].x;
    }
  }
}

// A right triangle that is not symmetric about either axis, so a wrong mirror or turn shows.
const std::vector<Vector2> kWedge{{0, 0}, {2, 0}, {0, 1}};

// The child's rotation applies first, then the parent's scale, rotation and position. For the
// mirrored parent with a rotated child, (1, 0.2) turns to (-0.2, 1), mirrors to (0.2, 1) and moves
// to (10.2, 1).
struct FrameCase {
  const char* what;
  Vector3 parentPosition;
  float parentDegrees;
  Vector3 parentScale;
  float childDegrees;
  Vector2 point;
  bool inside;
};

// Expected answers worked by hand: the local point (1, 0.2) is inside the wedge, (-1, 0.2) and
// (1, -0.2) are not.
const FrameCase kFrameCases[] = {
    {"moved parent, inside", {10, 5, 0}, 0, {1, 1, 1}, 0, {11.0f, 5.2f}, true},
    {"moved parent, outside", {10, 5, 0}, 0, {1, 1, 1}, 0, {9.0f, 5.2f}, false},
    {"mirrored parent, inside on the mirrored side", {10, 0, 0}, 0, {-1, 1, 1}, 0, {9.0f, 0.2f}, true},
    {"mirrored parent, outside on the original side", {10, 0, 0}, 0, {-1, 1, 1}, 0, {11.0f, 0.2f}, false},
    {"rotated parent, inside", {0, 0, 0}, 90, {1, 1, 1}, 0, {-0.2f, 1.0f}, true},
    {"rotated parent, outside", {0, 0, 0}, 90, {1, 1, 1}, 0, {0.2f, 1.0f}, false},
    {"rotated parent, far side", {0, 0, 0}, 90, {1, 1, 1}, 0, {-0.2f, -1.0f}, false},
    {"mirrored parent, rotated child, inside", {10, 0, 0}, 0, {-1, 1, 1}, 90, {10.2f, 1.0f}, true},
    {"mirrored parent, rotated child, outside", {10, 0, 0}, 0, {-1, 1, 1}, 90, {9.8f, 1.0f}, false},
    {"scaled parent stretches the wedge", {0, 0, 0}, 0, {3, 1, 1}, 0, {5.0f, 0.1f}, true},
    {"flipped-upside-down parent", {0, 0, 0}, 0, {1, -1, 1}, 0, {1.0f, -0.2f}, true},
    {"flipped-upside-down parent, original side", {0, 0, 0}, 0, {1, -1, 1}, 0, {1.0f, 0.2f}, false},
};

TEST_F(PolygonColliderTest, WorldPointsGoThroughMovedMirroredAndRotatedParents) {
  for (const FrameCase& c : kFrameCases) {
    auto& parent = Node("Parent", nullptr, c.parentPosition, c.parentDegrees, c.parentScale);
    // The wedge's node sits at the parent's origin, so only its rotation adds to the parent's
    // transform.
    auto& shape = Node("Wedge", &parent.transform(), {}, c.childDegrees).AddComponent<PolygonCollider2D>();
    shape.SetPoints(kWedge);
    EXPECT_EQ(shape.OverlapPoint(c.point), c.inside) << c.what;
  }
}

TEST_F(PolygonColliderTest, ColliderFollowsItsNodeAfterItMoves) {
  auto& node = Node("Wedge");
  auto& shape = node.AddComponent<PolygonCollider2D>();
  shape.SetPoints(kWedge);
  ASSERT_TRUE(shape.OverlapPoint({1.0f, 0.2f}));
  // No frame runs between the move and the queries, so the collider has to read the node's current
  // transform each time.
  node.transform().SetLocalPosition({100, 0, 0});
  EXPECT_FALSE(shape.OverlapPoint({1.0f, 0.2f}));
  EXPECT_TRUE(shape.OverlapPoint({101.0f, 0.2f}));
}

// With an x scale of 0 the shape has no area in the world, so not even the node's own position may
// count as inside.
TEST_F(PolygonColliderTest, CollapsedNodeContainsNothing) {
  auto& shape = Node("Flat", nullptr, {5, 5, 0}, 0, {0, 1, 1}).AddComponent<PolygonCollider2D>();
  shape.SetPoints(kWedge);
  // The inverse of a collapsed matrix falls back to the identity, which would wrongly hit (1, 0.2).
  EXPECT_FALSE(shape.OverlapPoint({1.0f, 0.2f}));
  EXPECT_FALSE(shape.OverlapPoint({5.0f, 5.0f}));
}

TEST_F(PolygonColliderTest, BoundsAreTheWorldBoxOfTheTransformedPoints) {
  auto& mirrored = Node("Mirrored", nullptr, {10, 0, 0}, 0, {-1, 1, 1});
  auto& a = Node("A", &mirrored.transform()).AddComponent<PolygonCollider2D>();
  a.SetPoints(kWedge);
  // The wedge spans x 0 to 2. Mirrored that is -2 to 0, and moved by 10 it becomes 8 to 10, with
  // the height unchanged.
  EXPECT_EQ(a.Bounds(), Rect(8, 0, 2, 1));

  auto& rotated = Node("Rotated", nullptr, {}, 90);
  auto& b = Node("B", &rotated.transform()).AddComponent<PolygonCollider2D>();
  b.SetPoints(kWedge);
  // A quarter turn sends (2, 0) to (0, 2) and (0, 1) to (-1, 0), so x runs from -1 to 0 and y from
  // 0 to 2. The sine and cosine of the turn are rounded, hence the tolerances.
  const Rect box = b.Bounds();
  EXPECT_NEAR(box.x, -1.0f, 1e-5f);
  EXPECT_NEAR(box.y, 0.0f, 1e-5f);
  EXPECT_NEAR(box.width, 1.0f, 1e-5f);
  EXPECT_NEAR(box.height, 2.0f, 1e-5f);
}

// A new collider has no points until SetPoints is called, and both calls must cope with that
// state.
TEST_F(PolygonColliderTest, ColliderWithoutPointsContainsNothingAndHasAnEmptyBoxAtItsNode) {
  auto& shape = Node("Empty", nullptr, {3, 4, 0}).AddComponent<PolygonCollider2D>();
  EXPECT_FALSE(shape.OverlapPoint({3.0f, 4.0f}));
  EXPECT_EQ(shape.Bounds(), Rect(3, 4, 0, 0));
}

// Only a fragment of the message is compared, so its other wording may change without touching the
// table.
struct ShapeCase {
  const char* what;
  std::vector<Vector2> points;
  std::string problem;  // a fragment of the message; empty for a usable polygon
};

// Edge n runs from point n to the next one. The bow tie is deliberately uneven: its signed area is
// not zero, so only the crossing check can reject it, where a symmetric one would fail for its
// area first. The tiny triangle keeps the area limit from growing too coarse.
const ShapeCase kShapeCases[] = {
    {"no points", {}, "at least 3 points, got 0"},
    {"two points", {{0, 0}, {1, 0}}, "at least 3 points, got 2"},
    {"collinear points", {{0, 0}, {1, 0}, {2, 0}}, "area above zero"},
    {"one point three times", {{1, 1}, {1, 1}, {1, 1}}, "area above zero"},
    {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "must not cross itself; edges 0 and 2 meet"},
    {"a vertex resting on another edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}}, "must not cross itself"},
    {"an edge folding back", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, "edges 0 and 1 fold back"},
    {"a repeated neighbour", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, "points 1 and 2 are the same"},
    {"triangle", {{0, 0}, {1, 0}, {0, 1}}, ""},
    {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, ""},
    {"concave U", kU, ""},
    {"tiny triangle", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, ""},
};

// An empty result means a usable polygon, so those cases are compared exactly and the others by
// fragment.
TEST_F(PolygonColliderTest, ValidateNamesTheFirstProblemOfAShape) {
  for (const ShapeCase& c : kShapeCases) {
    const std::string problem = PolygonCollider2D::Validate(c.points);
    if (c.problem.empty()) {
      EXPECT_EQ(problem, "") << c.what;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
  }
}

// A rejected shape must leave the collider as it was, so every round starts from the wedge without
// setting it again.
TEST_F(PolygonColliderTest, SetPointsRejectsABadShapeWithItsProblemAndKeepsTheOldPoints) {
  auto& shape = Node("Item").AddComponent<PolygonCollider2D>();
  shape.SetPoints(kWedge);
  for (const ShapeCase& c : kShapeCases) {
    // Usable shapes would be accepted and replace the wedge, which would spoil the comparison in
    // later rounds.
    if (c.problem.empty()) continue;
    try {
      shape.SetPoints(c.points);
      // Reached only if SetPoints did not throw; it records a failure and lets the loop go on with
      // the next shape.
      ADD_FAILURE() << c.what << " was taken";
    } catch (const ArgumentException& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the start, so this demands the
      // prefix that names the method.
      EXPECT_EQ(message.rfind("PolygonCollider2D.SetPoints: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    EXPECT_EQ(shape.Points(), kWedge) << c.what;
  }
}

}  // namespace
}  // namespace platform::physics::testing
