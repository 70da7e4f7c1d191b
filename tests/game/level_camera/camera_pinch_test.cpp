// Two fingers (or the wheel) zoom the level camera about the point between them, within the limits,
// and a finished pinch is reported once.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "camera_fixture.h"
#include "game/level/camera/level_regular_camera.h"

namespace game::camera_test {
namespace {

// Runs a started level camera for each test and collects the pinch reports as pairs of sizes, from
// and to.
class CameraPinchTest : public CameraFixture {
 protected:
  // An 80 x 80 picture: opens at size 40 (the limits are 40 and 13.33).
  void SetUp() override {
    level = std::make_shared<LevelRegularCamera>(controller, Shape(80, 80));
    level->Prepare();
    // Lets the start zoom run out first, since it would overwrite any size a pinch sets.
    Step(30);
    level->Start();
    Step();
    _reports = level->PinchLogic().OnZoomChanged.Subscribe(
        [this](float from, float to) { reports.emplace_back(from, to); });
  }
  void TearDown() override { level->Dispose(); }

  // Both fingers about `center`, `spread` pixels apart in x.
  void Spread(Vector2 center, float spread) {
    // Both moves are queued before the one step, so the camera sees them in the same frame and the
    // centre does not shift between them.
    Move(0, center - Vector2{spread * 0.5f, 0});
    Move(1, center + Vector2{spread * 0.5f, 0});
    Step();
  }
  void PutDown(Vector2 center, float spread) {
    Down(0, center - Vector2{spread * 0.5f, 0});
    Down(1, center + Vector2{spread * 0.5f, 0});
    Step();
  }

  std::shared_ptr<LevelRegularCamera> level;
  std::vector<std::pair<float, float>> reports;

 private:
  // Declared after `reports` and therefore destroyed before it, so the callback's connection goes
  // before the vector it writes to.
  platform::ScopedConnection _reports;
};

TEST_F(CameraPinchTest, TheWorldPointUnderTheFingersCentreStaysPutWhileZooming) {
  const Vector2 center{300, 700};
  PutDown(center, 200);
  const Vector2 anchor = camera->ScreenToWorld(center);
  ASSERT_FLOAT_EQ(camera->OrthographicSize(), 40.0f);

  // The size scales with the old spread over the new one: 40 * 200 / 300 = 26.67, and the next
  // move gives 26.67 * 300 / 400 = 20.
  Spread(center, 300);  // spread 1.5 times: zoom in to 40 / 1.5
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f / 1.5f, 1e-3f);
  Vector2 under = camera->ScreenToWorld(center);
  EXPECT_NEAR(under.x, anchor.x, 1e-3f);
  EXPECT_NEAR(under.y, anchor.y, 1e-3f);

  Spread(center, 400);
  EXPECT_NEAR(camera->OrthographicSize(), 20.0f, 1e-3f);
  under = camera->ScreenToWorld(center);
  EXPECT_NEAR(under.x, anchor.x, 1e-3f);
  EXPECT_NEAR(under.y, anchor.y, 1e-3f);
  EXPECT_EQ(level->PinchLogic().RemainingTranslation(), Vector3::Zero());
}

TEST_F(CameraPinchTest, TheZoomStopsAtTheLimitsInBothDirections) {
  const Vector2 center{540, 960};
  PutDown(center, 100);
  // Asks for 40 * 100 / 1000 = 4, below the smallest size of 13.33.
  Spread(center, 1000);  // ten times closer wanted; a third of the largest size allowed
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f / 3.0f, 1e-3f);
  Spread(center, 10);  // far out wanted
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f, 1e-3f);
}

TEST_F(CameraPinchTest, APinchIsReportedOnceWhenAtMostOneFingerIsLeft) {
  const Vector2 center{540, 960};
  PutDown(center, 200);
  // The pair reported later starts at 26.67 and not at the opening 40, because the recording
  // begins after the first change has been applied.
  Spread(center, 300);  // the first change records the size after it: 26.67
  Spread(center, 400);  // 20
  EXPECT_TRUE(reports.empty());
  Up(1, center + Vector2{200, 0});
  Step();
  EXPECT_TRUE(reports.empty()) << "the frame of the up still has two fingers";
  // The lifted finger has now left the input, one finger remains, and the pinch is reported as
  // over.
  Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0].first, 40.0f / 1.5f, 1e-3f);
  EXPECT_NEAR(reports[0].second, 20.0f, 1e-3f);
  Step(5);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CameraPinchTest, TwoFingersLiftedTogetherAreReportedAtTheNextTap) {
  const Vector2 center{540, 960};
  PutDown(center, 200);
  Spread(center, 300);
  Spread(center, 400);
  // Both fingers leave in the same frame, so no frame with a single finger follows and the
  // finished pinch stays pending. The next finger down supplies that frame.
  Up(0, center - Vector2{200, 0});
  Up(1, center + Vector2{200, 0});
  Step(10);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(level->PinchLogic().IsDirty());
  Down(0, center);
  Step();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(level->PinchLogic().IsDirty());
}

TEST_F(CameraPinchTest, APinchThatMovedTheSizeByATenthOrLessIsNeverReported) {
  const Vector2 center{540, 960};
  PutDown(center, 200);
  Spread(center, 201);    // 40 -> 39.80, recorded
  // The size goes 40 * 200 / 201 = 39.80 and then 39.80 * 201 / 201.4 = 39.72. The difference of
  // 0.08 is within the tenth that is ignored, and the pending pinch is dropped without a report.
  Spread(center, 201.4f);  // 39.80 -> 39.72
  Up(1, center);
  Step(3);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(level->PinchLogic().IsDirty());
}

TEST_F(CameraPinchTest, WithZoomingOffTheFingersDoNotZoom) {
  level->EnablePinch(false);
  const Vector2 center{540, 960};
  PutDown(center, 200);
  Spread(center, 400);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 40.0f);
}

// The wheel has no gesture end: each step it zooms is reported at once (the first-level tutorial's
// zoom step waits for a report), and a finger after it reports nothing more.
TEST_F(CameraPinchTest, AWheelNotchZoomsAboutTheCursorAndIsReportedAtOnce) {
  const Vector2 cursor{300, 1300};
  const Vector2 anchor = camera->ScreenToWorld(cursor);
  Wheel(cursor, 2.0f);
  Step();
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f / (1.1f * 1.1f), 1e-3f);
  const Vector2 under = camera->ScreenToWorld(cursor);
  EXPECT_NEAR(under.x, anchor.x, 1e-3f);
  EXPECT_NEAR(under.y, anchor.y, 1e-3f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0].first, 40.0f);
  EXPECT_NEAR(reports[0].second, 40.0f / (1.1f * 1.1f), 1e-3f);
  Down(0, cursor);
  Step();
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CameraPinchTest, SetZoomToMinWritesTheSmallestSizeAtOnce) {
  level->PinchLogic().SetZoomToMin();
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f / 3.0f, 1e-4f);
  // The smallest size is itself within the limits, so a running frame has to leave it alone.
  Step();
  EXPECT_NEAR(camera->OrthographicSize(), 40.0f / 3.0f, 1e-4f);
}

}  // namespace
}  // namespace game::camera_test
