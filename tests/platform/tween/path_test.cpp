/*
 * Checks tweens that move a point along a smooth curve through waypoints. The fixture's point is
 * both the source of the start position and the target of each write, so a test sets it, creates a
 * path and runs frames. The path takes its start from the point at the first update, then maps
 * eased time to distance along the curve.
 */
#include "platform/tween/path_tweener.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

class PathTest : public TweenFixture {
 protected:
  // Waypoints leave out the start, which the getter supplies, so one waypoint is enough for a
  // path.
  std::shared_ptr<PathTweener> Along(std::vector<Vector3> waypoints, float duration) {
    return Path([this] { return point; }, [this](Vector3 v) { point = v; }, std::move(waypoints), duration);
  }
  Vector3 point;
};

TEST_F(PathTest, ACatmullRomSegmentRunsFromItsSecondPointToItsThird) {
  // The outer points shape the curve but are not on this segment, which must hit p1 and p2
  // exactly.
  const Vector3 p0{-1, 3, 0}, p1{0, 0, 0}, p2{2, 1, 0}, p3{5, -2, 1};
  EXPECT_EQ(PathTweener::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
  EXPECT_EQ(PathTweener::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
  // With doubled ends a segment between two points is the straight line between them.
  const Vector3 half = PathTweener::CatmullRom(p1, p1, p2, p2, 0.5f);
  EXPECT_FLOAT_EQ(half.x, 1.0f);
  EXPECT_FLOAT_EQ(half.y, 0.5f);
}

TEST_F(PathTest, TheEaseAppliesToTheLengthTravelled) {
  struct Case {
    Ease ease;
    float share;
  };
  const Case cases[] = {{Ease::Linear, 0.25f}, {Ease::Linear, 0.5f}, {Ease::OutQuad, 0.5f}, {Ease::InOutSine, 0.25f}};
  for (const auto& c : cases) {
    point = {0, 0, 0};
    auto path = Along({{8, 0, 0}}, 1.0f);
    path->SetEase(c.ease);
    // The shares are whole numbers of 0.125 s frames, so the cast cuts nothing off: 0.5 gives 4
    // frames.
    Frames(static_cast<int>(c.share / kFrame));
    // For OutQuad at 0.5 the eased share is 0.75, so x is near 6 on this path of length 8.
    EXPECT_NEAR(point.x, 8.0f * Evaluate(c.ease, c.share), 0.02f) << static_cast<int>(c.ease) << " at " << c.share;
    EXPECT_EQ(point.y, 0.0f);
    // A path left alive would go on writing the point during the next case.
    path->Kill();
  }
}

TEST_F(PathTest, ThePathStartsWhereTheValueIsAtItsFirstUpdateAndPassesEveryWaypoint) {
  auto path = Along({{2, 2, 0}, {4, 0, 0}}, 1.0f);
  point = {0, 1, 0};  // written after creation: the path starts here
  path->SetEase(Ease::Linear);
  Frame();
  // The start and two waypoints; the start is known only after the first update.
  ASSERT_EQ(path->Points().size(), 3u);
  EXPECT_EQ(path->Points().front(), (Vector3{0, 1, 0}));
  float nearest = 1e9f;
  const float length = path->Length();
  for (int i = 0; i <= 2000; ++i) {
    nearest = std::min(nearest, Vector3::Distance(path->PointAtDistance(length * i / 2000.0f), {2, 2, 0}));
  }
  EXPECT_LT(nearest, 0.01f);
  // The polyline is about 2.236 + 2.828 = 5.064 long.
  EXPECT_GT(length, Vector3::Distance({0, 1, 0}, {2, 2, 0}) + Vector3::Distance({2, 2, 0}, {4, 0, 0}) - 1e-3f)
      << "a curve through the points is no shorter than the polyline";
  // With the frame above this makes 8 frames, exactly the 1 s duration.
  Frames(7);
  EXPECT_EQ(point, (Vector3{4, 0, 0})) << "the last update writes the last waypoint exactly";
  EXPECT_FALSE(path->IsActive());
}

TEST_F(PathTest, RewindAndYoyoLoopsReturnToTheStart) {
  point = {1, 1, 0};
  auto path = Along({{3, 1, 0}, {3, 3, 0}}, 0.5f);
  Frames(2);
  ASSERT_NE(point, (Vector3{1, 1, 0}));
  path->Rewind();
  EXPECT_EQ(point, (Vector3{1, 1, 0}));
  path->Kill();

  auto yoyo = Along({{3, 1, 0}, {3, 3, 0}}, 0.5f);
  yoyo->SetLoops(2, LoopType::Yoyo);
  // Four frames are one 0.5 s loop, which ends on the last waypoint; the next four run back.
  Frames(4);
  EXPECT_EQ(point, (Vector3{3, 3, 0}));
  Frames(4);
  EXPECT_EQ(point, (Vector3{1, 1, 0}));
}

TEST_F(PathTest, AZeroLengthPathSitsOnItsPointAndMistakesThrow) {
  point = {2, 2, 0};
  auto still = Along({{2, 2, 0}}, 0.5f);
  Frame();
  EXPECT_EQ(point, (Vector3{2, 2, 0}));
  // Start and waypoint coincide, so the path must cope with a length of 0.
  EXPECT_EQ(still->Length(), 0.0f);
  EXPECT_THROW(Along({}, 1.0f), ArgumentException);
  EXPECT_THROW(Along({{1, 1, 0}}, -0.5f), ArgumentException);
  EXPECT_THROW(Path(nullptr, [](Vector3) {}, {{1, 1, 0}}, 1.0f), ArgumentNullException);
}

}  // namespace
}  // namespace platform::tween::testing
