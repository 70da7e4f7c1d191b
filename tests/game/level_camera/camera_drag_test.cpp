// One finger (the mouse's left button) drags the level camera: the picture follows it in world
// units, a tap raises the drag state on and off, and a damped drag glides and decays after the up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "camera_fixture.h"
#include "game/level/camera/level_regular_camera.h"

namespace game::camera_test {
namespace {

class CameraDragTest : public CameraFixture {
 protected:
  // A picture 40 wide and exactly as tall as the view at size 9.6: free in x, pinned in y.
  std::shared_ptr<LevelRegularCamera> StartLevel() {
    auto level = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
    level->Prepare();
    Step(30);
    level->Start();
    Step();
    return level;
  }
};

TEST_F(CameraDragTest, TheWorldPointUnderTheFingerStaysUnderItWhileDragging) {
  auto level = StartLevel();
  const Vector2 start{540, 960};
  Down(0, start);
  Step();
  const Vector2 grabbed = camera->ScreenToWorld(start);
  Vector2 finger = start;
  for (int i = 0; i < 5; ++i) {
    finger += Vector2{60, 35};
    Move(0, finger);
    Step();
    const Vector2 under = camera->ScreenToWorld(finger);
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f) << "frame " << i;
  }
  // 300 px at 100 px per unit: the camera went 3 units against the finger; y stays pinned.
  EXPECT_NEAR(CameraXY().x, -3.0f, 1e-3f);
  EXPECT_NEAR(CameraXY().y, 0.0f, 1e-4f);
  // With the defaults nothing is left for smoothing.
  EXPECT_EQ(level->DragLogic().RemainingDelta(), Vector3::Zero());

  Up(0, finger + Vector2{-100, 0});
  Step();
  EXPECT_NEAR(CameraXY().x, -2.0f, 1e-3f) << "the up's last movement still counts";
  Step(5);
  EXPECT_NEAR(CameraXY().x, -2.0f, 1e-3f) << "no inertia with the defaults";
  level->Dispose();
}

TEST_F(CameraDragTest, ATapRaisesDraggingOnThenOffAndADisabledDragIgnoresTheFinger) {
  auto level = StartLevel();
  std::vector<bool> states;
  platform::ScopedConnection c = level->DragLogic().OnDragChanged.Subscribe([&](bool on) { states.push_back(on); });
  Down(0, {500, 900});
  Step();
  Up(0, {500, 900});
  Step();
  Step();
  EXPECT_EQ(states, (std::vector<bool>{true, false}));

  level->EnableDrag(false);
  Down(0, {500, 900});
  Step();
  Move(0, {800, 900});
  Step();
  EXPECT_NEAR(CameraXY().x, 0.0f, 1e-4f);
  EXPECT_EQ(states.size(), 2u);
  level->Dispose();
}

TEST_F(CameraDragTest, ADampedDragGlidesAfterTheUpAndItsRestDecaysToNothing) {
  controller->DragSettings().Damping = 12.0f;
  controller->DragSettings().Inertia = 0.5f;
  auto level = StartLevel();
  Down(0, {540, 960});
  Step();
  for (int i = 1; i <= 4; ++i) {
    Move(0, {540.0f - 50.0f * static_cast<float>(i), 960});
    Step();
  }
  const float lagging = CameraXY().x;
  EXPECT_LT(lagging, 2.0f) << "smoothing trails the finger";
  EXPECT_GT(lagging, 0.0f);
  Up(0, {340, 960});
  Step();

  float previousX = CameraXY().x;
  float previousStep = 1e9f;
  float previousRest = level->DragLogic().RemainingDelta().Length();
  for (int i = 0; i < 20; ++i) {
    Step();
    const float step = CameraXY().x - previousX;
    const float rest = level->DragLogic().RemainingDelta().Length();
    EXPECT_GT(step, 0.0f) << "still gliding, frame " << i;
    EXPECT_LT(step, previousStep) << "slowing down, frame " << i;
    EXPECT_LT(rest, previousRest) << "the rest decays, frame " << i;
    previousX = CameraXY().x;
    previousStep = step;
    previousRest = rest;
  }
  Step(600);
  EXPECT_LT(level->DragLogic().RemainingDelta().Length(), 1e-4f);
  // Inertia hands back part of each applied step, so the glide carries past the finger's 2 units.
  EXPECT_GT(CameraXY().x, 2.0f);
  const float settled = CameraXY().x;
  Step(5);
  EXPECT_NEAR(CameraXY().x, settled, 1e-4f);
  level->Dispose();
}

TEST_F(CameraDragTest, InertiaNeedsADampingToGlide) {
  controller->DragSettings().Inertia = 0.9f;  // damping stays -1
  auto level = StartLevel();
  Down(0, {540, 960});
  Step();
  Move(0, {440, 960});
  Step();
  Up(0, {440, 960});
  Step();
  const float atUp = CameraXY().x;
  Step(10);
  EXPECT_FLOAT_EQ(CameraXY().x, atUp);
  EXPECT_EQ(level->DragLogic().RemainingDelta(), Vector3::Zero());
  level->Dispose();
}

}  // namespace
}  // namespace game::camera_test
