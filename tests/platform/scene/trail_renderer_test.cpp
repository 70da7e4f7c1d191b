// TrailRenderer: which positions it keeps (distance, age, clear, inactive), the strip it builds from
// them, and what it draws into a real offscreen frame of 40 x 40 pixels (camera size 2: 10 pixels
// per world unit).
#include "platform/scene/trail_renderer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/app/time.h"
#include "tests/platform/scene/sprite_test_fixture.h"

namespace trail_test {
namespace {

using namespace platform;
using namespace platform::scene;
using render_test::Rgba;

constexpr double kFrame = 0.125;  // a power of two, so ages add up exactly
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class TrailRendererTest : public sprite_test::SpriteFixture {
 protected:
  void SetUp() override { MakeCamera({0, 0, -10}, 2); }
  // The time scale is global, so a test that stops early with the clock frozen would otherwise
  // freeze the tests after it.
  void TearDown() override { app::Time::SetTimeScale(1.0f); }

  // A time of 1 s is eight frames of kFrame, so the short flights below lose no point to age
  // unless a test lowers the time or waits longer.
  TrailRenderer& MakeTrail(Vector3 at = {}) {
    auto& object = GameObject::Create("Comet");
    object.transform().SetPosition(at);
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.minVertexDistance = 0.1f;
    return trail;
  }
  void Step(double seconds = kFrame) { engine.RunFrame(seconds); }
  // Moves the trail's object to each x in turn (y = 0), one frame each.
  void FlyThrough(TrailRenderer& trail, std::initializer_list<float> xs) {
    // The frame after each move is what lets the trail see that position; two moves without a
    // frame between them would show it only the second.
    for (float x : xs) {
      trail.transform().SetPosition({x, 0, 0});
      Step();
    }
  }
  // The points come oldest first, so the expected lists read in the order of flight, while
  // BuildStrip starts at the head.
  static std::vector<float> RecordedXs(const TrailRenderer& trail) {
    std::vector<float> xs;
    for (const TrailPoint& p : trail.Points()) xs.push_back(p.position.x);
    return xs;
  }
};

TEST_F(TrailRendererTest, APositionIsRecordedOnlyAtTheMinimumDistanceFromTheNewestOne) {
  auto& trail = MakeTrail();
  // The distance is measured from the newest recorded point, and exactly the minimum is enough:
  // 0.1 is 0.1 from 0 and is kept, 0.12 is only 0.02 from 0.1 and is not, 0.3 is 0.2 away and is.
  FlyThrough(trail, {0.0f, 0.05f, 0.1f, 0.12f, 0.3f, 0.3f});
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{0.0f, 0.1f, 0.3f}))
      << "0.05 and 0.12 lie closer than 0.1 to the point before; standing still adds nothing";
}

TEST_F(TrailRendererTest, PointsAgeOutOnTheScaledFrameClock) {
  auto& trail = MakeTrail();
  // 0.45 falls between three frames (0.375 s) and four (0.5 s), so no point sits on the limit:
  // after the flight x = 4 is 0.375 s old and stays, x = 3 is 0.5 s old and goes.
  trail.time = 0.45f;
  FlyThrough(trail, {0, 1, 2, 3, 4, 5, 6, 7});
  // Eight frames of 0.125 s: the points of the last 0.45 s stay, the newest included.
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{4, 5, 6, 7}));
  for (const TrailPoint& p : trail.Points()) EXPECT_LE(app::Time::TimeSinceStart() - p.time, 0.45);

  // Standing still, the rest ages out, down to the last position.
  Step(0.25);
  // The extra 0.25 s makes x = 6 0.375 s old and x = 5 0.5 s old, so only 6 and 7 are left.
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{6, 7}));
  Step(1.0);
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{7}));

  // A frozen clock ages nothing.
  app::Time::SetTimeScale(0.0f);
  // Recording goes by distance, so x = 8 is added although the clock stands still, and the 5 s
  // step after it drops neither point. No frame runs after the scale is set back, so the check
  // sees the frozen state.
  FlyThrough(trail, {8});
  Step(5.0);
  app::Time::SetTimeScale(1.0f);
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{7, 8}));
}

TEST_F(TrailRendererTest, ClearForgetsThePointsSoTheNextFlightStartsAfresh) {
  auto& trail = MakeTrail();
  FlyThrough(trail, {0, 1, 2});
  ASSERT_EQ(trail.PositionCount(), 3u);
  trail.transform().SetPosition({-5, 0, 0});
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0u);
  // The object still has a position, but the live head alone makes no strip without a recorded
  // point.
  EXPECT_TRUE(trail.BuildStrip(Matrix2D::Identity()).empty()) << "no line from where it was to where it is";
  // The object already stands at -5, yet that position is recorded, as there is no newest point
  // left to measure a distance from.
  FlyThrough(trail, {-5, -4});
  EXPECT_EQ(RecordedXs(trail), (std::vector<float>{-5, -4}));
}

TEST_F(TrailRendererTest, NothingIsRecordedWhileInactiveOrDisabledAndOldPointsAgeOutAfter) {
  struct Case {
    const char* name;
    void (*pause)(TrailRenderer&);
    void (*resume)(TrailRenderer&);
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // Case.
  const Case cases[] = {
      {"inactive object", [](TrailRenderer& t) { t.gameObject().SetActive(false); },
       [](TrailRenderer& t) { t.gameObject().SetActive(true); }},
      {"disabled renderer", [](TrailRenderer& t) { t.SetEnabled(false); }, [](TrailRenderer& t) { t.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& trail = MakeTrail();
    FlyThrough(trail, {0, 1});
    c.pause(trail);
    // Ten frames are 1.25 s, more than the trail's time of 1 s. The old points neither age out nor
    // gain company during the pause, so the list is still 0 and 1 afterwards.
    FlyThrough(trail, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(RecordedXs(trail), (std::vector<float>{0, 1}));
    c.resume(trail);
    // One frame both drops the old points and records the present place, so no strip joins x = 1
    // to x = 11.
    Step();
    EXPECT_EQ(RecordedXs(trail), (std::vector<float>{11})) << "the points from before are older than its time";
    Destroy(trail.gameObject());
  }
}

// A straight trail from the head at x = 0 back to x = -2 (identity matrix: corners in world units).
TEST_F(TrailRendererTest, WidthAndColourGoFromTheStartAtTheHeadToTheEndAtTheTail) {
  struct Case {
    float startWidth, endWidth;
    float head, middle, tail;
  };
  // The middle point is halfway along the length, so its width is the mean of the two ends: 0.2
  // and 0.6 give 0.4.
  const Case cases[] = {{1.0f, 0.0f, 1.0f, 0.5f, 0.0f}, {0.2f, 0.6f, 0.2f, 0.4f, 0.6f}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startWidth << " -> " << c.endWidth);
    auto& trail = MakeTrail();
    trail.startWidth = c.startWidth;
    trail.endWidth = c.endWidth;
    trail.startColor = Color(1, 0, 0, 1);
    trail.endColor = Color(0, 0, 1, 0);
    FlyThrough(trail, {-2, -1, 0});
    const std::vector<render::Vertex> strip = trail.BuildStrip(Matrix2D::Identity());
    ASSERT_EQ(strip.size(), 6u) << "two corners for each of the three positions";
    // Corners come in pairs from the head backwards: pair 0 is at x = 0, pair 1 at -1 and pair 2
    // at -2, the reverse of the order in Points().
    auto width = [&](size_t i) { return Vector2::Distance(strip[2 * i].position, strip[2 * i + 1].position); };
    EXPECT_NEAR(width(0), c.head, 1e-5f);
    EXPECT_NEAR(width(1), c.middle, 1e-5f);
    EXPECT_NEAR(width(2), c.tail, 1e-5f);
    EXPECT_FLOAT_EQ(strip[0].position.x, 0.0f) << "the head is where the object is";
    EXPECT_FLOAT_EQ(strip[4].position.x, -2.0f);
    EXPECT_NEAR(strip[0].position.y + strip[1].position.y, 0.0f, 1e-5f) << "centred on the line";
    EXPECT_EQ(strip[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(strip[2].color, Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(strip[4].color, Color(0, 0, 1, 0)) << "the tail takes the end colour, alpha 0";
    EXPECT_FLOAT_EQ(strip[2].uv.x, 0.5f) << "u runs along the length";
    Destroy(trail.gameObject());
  }
}

TEST_F(TrailRendererTest, TheHeadFollowsTheObjectBetweenRecordedPoints) {
  auto& trail = MakeTrail();
  FlyThrough(trail, {-1, 0});
  trail.transform().SetPosition({0.05f, 0, 0});  // not yet far enough to be recorded
  const std::vector<render::Vertex> strip = trail.BuildStrip(Matrix2D::Identity());
  // Two recorded points and the live head at 0.05 make three positions of two corners each. When
  // the object stands exactly on its newest point, as in the test before, no extra pair appears.
  ASSERT_EQ(strip.size(), 6u);
  EXPECT_FLOAT_EQ(strip[0].position.x, 0.05f);
}

TEST_F(TrailRendererTest, TheStripIsDrawnInItsWidthAndNotAtWidthZeroOrWhileDisabled) {
  auto& trail = MakeTrail();
  trail.startWidth = trail.endWidth = 1.0f;
  trail.startColor = trail.endColor = Color(1, 0, 0, 1);
  // The strip covers x from -1.5 to 1.5 and y from -0.5 to 0.5. The probes lie clearly inside or
  // outside it, away from the edge pixels.
  FlyThrough(trail, {-1.5f, -0.5f, 0.5f, 1.5f});
  auto picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), kRed);
  EXPECT_EQ(At(picture, {-1.2f, 0.3f}), kRed);
  EXPECT_EQ(At(picture, {0, 0.8f}), kBlack) << "half the width of 1 from the line";
  EXPECT_EQ(At(picture, {1.8f, 0}), kBlack) << "nothing ahead of the head";

  trail.startWidth = 0.0f;
  trail.endWidth = 0.0f;
  picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), kBlack) << "shrunk to nothing";

  // The width is restored first, so that a black centre can only come from disabling the trail.
  trail.startWidth = 1.0f;
  trail.endWidth = 1.0f;
  trail.SetEnabled(false);
  picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), kBlack) << "a disabled trail draws nothing";
  EXPECT_EQ(trail.PositionCount(), 4u) << "and keeps its points";
}

TEST_F(TrailRendererTest, TheTrailSortsByItsOrderWithSprites) {
  MakeSprite("Above", 10, {0, 0, 0});  // a white unit square at the centre
  auto& trail = MakeTrail();
  trail.startWidth = trail.endWidth = 1.0f;
  trail.startColor = trail.endColor = Color(1, 0, 0, 1);
  trail.SetSortingOrder(5);
  FlyThrough(trail, {-1.5f, 1.5f});
  auto picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), (Rgba{255, 255, 255, 255})) << "the sprite of a higher order is on top";
  // The sprite reaches only to x = -0.5, so the trail shows here whatever the order. The centre is
  // covered by both, and there the order decides.
  EXPECT_EQ(At(picture, {-1.0f, 0}), kRed);
  trail.SetSortingOrder(20);
  picture = Frame();
  EXPECT_EQ(At(picture, {0, 0}), kRed);
}

}  // namespace
}  // namespace trail_test
