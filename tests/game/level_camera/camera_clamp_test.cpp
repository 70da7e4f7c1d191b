// Keeping the camera on the picture and the zoom limits of both level kinds, as tables, plus the
// clamp of a running camera and the borders' edge tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camera_fixture.h"
#include "game/level/camera/camera_borders.h"
#include "game/level/camera/camera_clamp_logic.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/play/level_shape.h"
#include "platform/gui/rect_transform.h"

namespace game::camera_test {
namespace {

// One row of the table. The rect is given as its lower left corner and its size, so (-10, -15, 20,
// 30) spans x -10 to 10 and y -15 to 15; view is the full width and height of what the camera
// sees, and name is printed when the row fails.
struct InRectCase {
  const char* name;
  Vector2 position;
  Rect rect;
  Vector2 view;
  Vector2 expected;
};

// Each bound is an edge moved inwards by half the view. With a 10 x 16 view, x may run from -10 +
// 5 = -5 to 5 and y from -15 + 8 = -7 to 7. The axes differ once the view is too large: in x the
// camera goes to the picture's centre, while in y the crossed bounds decide. The offset rect gives
// 100 + 5 = 105 and 50 + 8 = 58, which a clamp that assumed a picture around the origin would
// miss.
TEST(CameraClampInRectTest, KeepsTheViewInsideTheRectAndCentresANarrowPicture) {
  const Rect picture(-10, -15, 20, 30);
  const InRectCase cases[] = {
      {"inside stays", {1, 2}, picture, {10, 16}, {1, 2}},
      {"left edge", {-9, 0}, picture, {10, 16}, {-5, 0}},
      {"right edge", {9, 0}, picture, {10, 16}, {5, 0}},
      {"bottom edge", {0, -14}, picture, {10, 16}, {0, -7}},
      {"top edge", {0, 14}, picture, {10, 16}, {0, 7}},
      {"corner", {-30, 30}, picture, {10, 16}, {-5, 7}},
      {"narrower than the view: centred in x", {3, 0}, picture, {24, 16}, {0, 0}},
      {"exactly as wide as the view: centred", {3, 0}, picture, {20, 16}, {0, 0}},
      // Lower bound first, then upper: with the view taller than the picture the bounds cross, a value
      // below the lower bound takes it and every other value takes the upper one.
      {"shorter than the view, below", {0, -20}, picture, {10, 40}, {0, 5}},
      {"shorter than the view, centred", {0, 0}, picture, {10, 40}, {0, 5}},
      {"shorter than the view, above", {0, 20}, picture, {10, 40}, {0, -5}},
      {"offset rect", {0, 0}, Rect(100, 50, 20, 30), {10, 16}, {105, 58}},
  };
  for (const InRectCase& c : cases) {
    const Vector2 got = CameraClampInRectLogic::ClampInRect(c.position, c.rect, c.view);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
  }
}

struct OutRectCase {
  const char* name;
  Vector2 position;
  float bottomSpace;
  Vector2 expected;
};

// Here the bounds are the edges moved outwards by half the view: -15 - 6 = -21 on the left and 10
// + 10 = 20 at the top. The bottom space is taken off the upper bound, so 6 units of it leave 20 -
// 6 = 14.
TEST(CameraClampOutRectTest, LetsTheViewCentreGoHalfAViewPastEachEdge) {
  const Rect picture(-15, -10, 30, 20);
  const Vector2 view{12, 20};
  const OutRectCase cases[] = {
      {"inside stays", {14, 9}, 0, {14, 9}},
      {"half a view past the left", {-40, 0}, 0, {-21, 0}},
      {"half a view past the right", {40, 0}, 0, {21, 0}},
      {"half a view below", {0, -40}, 0, {0, -20}},
      {"half a view above", {0, 40}, 0, {0, 20}},
      {"the top lowered by the bottom space", {0, 40}, 6, {0, 14}},
  };
  for (const OutRectCase& c : cases) {
    const Vector2 got = CameraClampOutRectLogic::ClampOutRect(c.position, picture, {0, 0}, view, c.bottomSpace);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
  }
}

class ZoomLimitsTest : public CameraFixture {};

// expectedMax is an orthographic size, which is half the height of the view in world units.
struct ZoomCase {
  const char* name;
  bool isStuff;
  float width;
  float height;
  float expectedMax;
};

// A regular level opens at half the picture's height, 24 / 2 = 12, and a width of 60 does not
// change the 9.6 of a 19.2 tall picture. The two hidden-stuff rows swap width and height and
// expect the same size. The smallest size is a third of the largest, for example 12 / 3 = 4.
TEST_F(ZoomLimitsTest, EachLevelKindOpensAtItsLargestSizeWithAThirdOfItAsTheSmallest) {
  const ZoomCase cases[] = {
      {"regular, full rect 24 tall", false, 20, 24, 12},
      {"regular, wide picture", false, 60, 19.2f, 9.6f},
      {"hidden-stuff 30 x 20", true, 30, 20, 36},
      {"hidden-stuff 20 x 30", true, 20, 30, 36},
  };
  for (const ZoomCase& c : cases) {
    std::shared_ptr<LevelCamera> level;
    if (c.isStuff) {
      level = std::make_shared<LevelStuffCamera>(controller, Shape(c.width, c.height));
    } else {
      level = std::make_shared<LevelRegularCamera>(controller, Shape(c.width, c.height));
    }
    // The size is checked right after this call with no frame stepped, so Prepare has to set both
    // the limits and the camera by itself.
    level->Prepare();
    EXPECT_FLOAT_EQ(level->PinchLogic().CurrentClampMax(), c.expectedMax) << c.name;
    EXPECT_FLOAT_EQ(level->PinchLogic().CurrentClampMin(), c.expectedMax / 3.0f) << c.name;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expectedMax) << c.name;
    // All rows share one controller and one camera, so this level has to let go of them before the
    // next one prepares.
    level->Dispose();
  }
}

TEST_F(ZoomLimitsTest, TheLimitsFollowTheBottomPanelInTheSameFrame) {
  auto& strip = platform::scene::GameObject::Create("Bottom");
  auto& rect = strip.AddComponent<platform::gui::RectTransform>();
  rect.SetSizeDelta({20.0f, 6.0f});
  // The shape gets the address of the panel's rect, not its height, so the size changes made below
  // reach the limits.
  auto shape = std::make_shared<LevelShape>(Vector3{20, 24, 0}, Rect(-10, -12, 20, 24), &rect);
  LevelRegularCamera level(controller, shape);
  level.Prepare();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15.0f);  // (24 + 6) / 2
  // Thirty frames are 0.5 s, past the start zoom that holds the camera at its largest size for
  // 0.33 s.
  Step(30);
  level.Start();
  Step(2);

  // The panel shrinks from 6 to 2 units, so the largest size becomes (24 + 2) / 2 = 13, and one
  // frame has to be enough for the camera to follow.
  rect.SetSizeDelta({20.0f, 2.0f});
  Step();
  // The limits shrank, and the camera follows though no finger zoomed.
  EXPECT_FLOAT_EQ(level.PinchLogic().CurrentClampMax(), 13.0f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 13.0f);

  // With zooming off the camera still follows moving limits.
  level.EnablePinch(false);
  rect.SetSizeDelta({20.0f, 0.0f});
  Step();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
  level.Dispose();
}

class RunningClampTest : public CameraFixture {};

TEST_F(RunningClampTest, ARegularCameraIsPulledBackInsideThePictureEvenWhilePaused) {
  LevelRegularCamera level(controller, Shape(40, 19.2f));
  level.Prepare();
  Step(30);
  level.Start();
  level.Pause();
  // The position is set directly, with no finger involved, so only the per-frame clamp can bring
  // the camera back. Half the picture less half the view is 20 - 5.4 = 14.6.
  camera->transform().SetPosition({100.0f, -3.0f, -10.0f});
  Step();
  // View 10.8 x 19.2: x within [-14.6, 14.6], y pinned to 0; z untouched.
  EXPECT_NEAR(CameraXY().x, 14.6f, 1e-4f);
  EXPECT_NEAR(CameraXY().y, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->transform().Position().z, -10.0f);
  level.Dispose();
}

TEST_F(RunningClampTest, AHiddenStuffCameraStartsFromTheStartPositionAndMayLeaveThePicture) {
  camera->transform().SetPosition({3.0f, 4.0f, -10.0f});
  LevelStuffCamera level(controller, Shape(30, 20));
  level.Prepare();
  // Prepare moves the camera from (3, 4) back to the origin, where the fixture had it when the
  // controller was made.
  EXPECT_NEAR(CameraXY().x, 0.0f, 1e-4f);
  EXPECT_NEAR(CameraXY().y, 0.0f, 1e-4f);
  Step(30);
  level.Start();
  // This camera opened at size 36, so its view is 40.5 wide. Clamped inside the 30 wide picture it
  // would be centred at x 0, so staying at 19 shows that the looser clamp is in use.
  camera->transform().SetPosition({14.0f + 5.0f, 0.0f, -10.0f});
  Step();
  EXPECT_NEAR(CameraXY().x, 19.0f, 1e-4f);  // past the picture's edge, within half a view
  level.Dispose();
}

TEST_F(RunningClampTest, BordersTellWhichEdgesTheViewTouchesAndWhereItIsInThePicture) {
  CameraBorders& borders = controller->Borders();
  borders.Rect = Rect(-10, -15, 20, 30);
  borders.ImageSize = {20, 30, 0};
  // No level camera runs here, so nothing clamps this position. Left is -5.3 - 5.4 = -10.7, beyond
  // -10, and top is 6.7 + 9.6 = 16.3, beyond 15. Right is 0.1 and bottom is -2.9, both inside.
  camera->transform().SetPosition({-5.3f, 6.7f, -10.0f});  // view 10.8 x 19.2
  EXPECT_NEAR(borders.GetLeft(), -10.7f, 1e-4f);
  EXPECT_TRUE(borders.IsLeftOutOfRect());
  EXPECT_FALSE(borders.IsRightOutOfRect());
  EXPECT_TRUE(borders.IsTopOutOfRect());
  EXPECT_FALSE(borders.IsBottomOutOfRect());
  // 4.7 and 21.7 truncated toward zero.
  EXPECT_EQ(borders.GetCoordinatesFromImage(), "4/21");
}

}  // namespace
}  // namespace game::camera_test
