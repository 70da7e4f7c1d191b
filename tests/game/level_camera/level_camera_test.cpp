// The level camera's lifecycle: construction checks, the start zoom, the frame loop under pause and
// stop, the move to a point, and that nothing of a disposed level keeps steering the shared camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camera_fixture.h"
#include "game/level/camera/camera_clamp_logic.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "platform/base/exceptions.h"
#include "platform/tween/sequence.h"

namespace game::camera_test {
namespace {

class LevelCameraTest : public CameraFixture {};

// Runs the callable and hands back the parameter name carried by the null-argument exception. When
// nothing is thrown, the text "no error" comes back, so the comparison fails with a readable
// value; an exception of another type passes through and fails the test in gtest.
template <typename F>
std::string NullName(F make) {
  try {
    make();
  } catch (const platform::ArgumentNullException& e) {
    return e.ParamName();
  }
  return "no error";
}

TEST_F(LevelCameraTest, ConstructorsNameTheMissingCollaborator) {
  auto shape = Shape(20, 30);
  EXPECT_EQ(NullName([&] { LevelRegularCamera c(nullptr, shape); }), "CameraController");
  EXPECT_EQ(NullName([&] { LevelRegularCamera c(controller, nullptr); }), "LevelShape");
  // The fixture has already made a controller for the main camera, so the missing shape is what
  // this overload has to report.
  EXPECT_EQ(NullName([&] { LevelRegularCamera c(nullptr); }), "LevelShape");
  EXPECT_EQ(NullName([&] { LevelStuffCamera c(nullptr, shape); }), "CameraController");
  EXPECT_EQ(NullName([&] { LevelStuffCamera c(controller, nullptr); }), "LevelShape");
  EXPECT_EQ(NullName([&] { CameraDragLogic l(nullptr); }), "DragSettings");
  EXPECT_EQ(NullName([&] { CameraPinchLogic l(nullptr); }), "PinchSettings");
  EXPECT_EQ(NullName([&] { CameraClampInRectLogic l(nullptr); }), "DragSettings");
  EXPECT_EQ(NullName([&] { CameraClampOutRectLogic l(nullptr); }), "DragSettings");
}

TEST_F(LevelCameraTest, TheShapeOnlyConstructorUsesTheMainCamerasController) {
  LevelRegularCamera level(Shape(20, 24));
  EXPECT_EQ(level.CameraController(), controller);
  EXPECT_EQ(CameraController::Find(), controller);
}

// The expected 12 is half the picture's height: at that size the view is 24 tall and 24 * 1080 /
// 1920 = 13.5 wide, which fits inside the 20. The pass made by Prepare counts the 1/60 s of the
// frame just stepped, so 19 passes reach 0.317 s and the twentieth reaches 0.333 s.
TEST_F(LevelCameraTest, TheStartZoomHoldsTheLargestSizeForWholeFramesUntil033Seconds) {
  LevelRegularCamera level(controller, Shape(20, 24));
  Step();  // Prepare runs inside a frame, whose delta the first pass counts
  level.Prepare();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
  // Frames of 1/60 s: the body runs in the Prepare call and then 19 more frames (20/60 > 0.33).
  for (int frame = 1; frame < 20; ++frame) {
    // Spoiling the size before each frame proves that the hold writes it again; otherwise the 12
    // left by Prepare would satisfy the check by itself.
    camera->SetOrthographicSize(7.0f);
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f) << "frame " << frame;
  }
  camera->SetOrthographicSize(7.0f);
  Step(3);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f) << "the start zoom is over";
}

TEST_F(LevelCameraTest, AStartZoomEndsWhenTheLevelIsDisposed) {
  auto level = std::make_shared<LevelRegularCamera>(controller, Shape(20, 24));
  level->Prepare();
  Step(2);
  level->Dispose();
  // Values that a leftover frame loop would overwrite: 7 differs from the held 12, and 50 lies far
  // beyond the 20 x 24 picture, so a clamp would pull it back.
  camera->SetOrthographicSize(7.0f);
  camera->transform().SetPosition({50.0f, 50.0f, -10.0f});
  Step(30);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
  EXPECT_EQ(CameraXY(), (Vector2{50.0f, 50.0f}));

  // Nor does a dropped camera's start zoom outlive it.
  auto dropped = std::make_shared<LevelRegularCamera>(controller, Shape(20, 24));
  dropped->Prepare();
  // Releases the last owner without calling Dispose, so the hold has to end with the object
  // itself.
  dropped.reset();
  camera->SetOrthographicSize(7.0f);
  Step(5);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
}

TEST_F(LevelCameraTest, PauseFreezesDragAndZoomAndStopEndsTheLoop) {
  auto level = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
  level->Prepare();
  Step(30);
  level->Start();
  EXPECT_TRUE(level->IsRunning());
  level->Pause();
  Down(0, {540, 960});
  Step();
  Move(0, {740, 960});
  Step();
  EXPECT_NEAR(CameraXY().x, 0.0f, 1e-4f) << "paused: no drag";
  level->UnPause();
  // The 200 px covered during the pause are not made up afterwards: just the step from 740 to 840
  // counts, which is 100 px or 1 unit.
  Move(0, {840, 960});
  Step();
  EXPECT_NEAR(CameraXY().x, -1.0f, 1e-3f);

  level->Stop();
  EXPECT_FALSE(level->IsRunning());
  Move(0, {1040, 960});
  Step();
  EXPECT_NEAR(CameraXY().x, -1.0f, 1e-3f) << "stopped: nothing moves";

  level->Start();  // a new loop after a stop
  Step();
  // The baseline is read after the new loop's first frame, so the check covers the next 100 px to
  // the left alone, which push the camera 1 unit to the right.
  const float restarted = CameraXY().x;
  Move(0, {940, 960});
  Step();
  EXPECT_NEAR(CameraXY().x, restarted + 1.0f, 1e-3f);
  level->Dispose();
  level->Dispose();
  EXPECT_TRUE(level->IsDisposed());
}

TEST_F(LevelCameraTest, DoMoveToGoesToThePointAtTheStartDepthClampedOnTheWay) {
  auto level = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
  level->Prepare();
  Step(30);
  level->Start();
  auto move = level->DoMoveTo({5.0f, 3.0f, 99.0f});
  ASSERT_NE(move, nullptr);
  Step(60);
  EXPECT_NEAR(CameraXY().x, 5.0f, 1e-3f);
  EXPECT_NEAR(CameraXY().y, 0.0f, 1e-4f) << "y stays pinned by the clamp";
  EXPECT_FLOAT_EQ(camera->transform().Position().z, -10.0f);

  auto away = level->DoMoveTo({100.0f, 0.0f, 0.0f});
  Step(20);
  // At size 9.6 half the view is 9.6 * 1080 / 1920 = 5.4 wide, so the centre can go 20 - 5.4 =
  // 14.6 before the view leaves the picture.
  EXPECT_LE(CameraXY().x, 14.6f + 1e-3f) << "clamped on every update";
  level->Dispose();
  EXPECT_FALSE(away->IsActive()) << "a disposed level's move is killed";
}

TEST_F(LevelCameraTest, EveryLevelCameraStartsWithFreshLogics) {
  controller->DragSettings().Sensitivity = 2.0f;
  auto first = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
  EXPECT_FLOAT_EQ(first->DragLogic().Settings().Sensitivity, 2.0f);
  // Moves the first camera's zoom off its starting value, so that a pinch logic shared between
  // cameras would show up in the second one's CurrentZoom.
  first->PinchLogic().SetZoomToMin();
  first->Dispose();
  controller->DragSettings().Sensitivity = 1.0f;
  auto second = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
  EXPECT_FLOAT_EQ(second->PinchLogic().CurrentZoom(), controller->PinchSettings().ClampMax);
  EXPECT_FLOAT_EQ(second->DragLogic().Settings().Sensitivity, 1.0f);
  second->Dispose();
}

TEST_F(LevelCameraTest, TheControllerResetsToTheViewItWasMadeWith) {
  // The fixture set size 9.6 and z -10 before it made the controller, so those are the values to
  // return to, whatever the camera shows now.
  camera->SetOrthographicSize(3.0f);
  camera->transform().SetPosition({4.0f, 5.0f, -10.0f});
  controller->ResetZoom();
  controller->ResetPosition();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.6f);
  EXPECT_EQ(camera->transform().Position(), (Vector3{0.0f, 0.0f, -10.0f}));
}

}  // namespace
}  // namespace game::camera_test
