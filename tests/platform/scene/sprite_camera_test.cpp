// The camera's world <-> screen maths at two window sizes, and how it keeps the canvases' camera.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "sprite_test_fixture.h"

namespace sprite_test {
namespace {

struct WindowCase {
  int width, height;
  Vector2 world;
  Vector2 screen;
};

// Camera at (2, 3, -10), orthographic size 5: H = 10 world units, W = 10 * Sw / Sh.
class CameraMathsTest : public SpriteFixture, public ::testing::WithParamInterface<WindowCase> {
 protected:
  CameraMathsTest() : SpriteFixture(GetParam().width, GetParam().height) {}
};

TEST_P(CameraMathsTest, WorldToScreenFollowsTheOrthographicFormulaAndScreenToWorldInvertsIt) {
  Camera& camera = MakeCamera({2, 3, -10}, 5);
  const WindowCase& c = GetParam();
  const Vector2 screen = camera.WorldToScreen(c.world);
  EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
  const Vector2 back = camera.ScreenToWorld(c.screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-4f);
  EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  // The canvases see the same camera, so a UI point and a level point agree.
  const Vector2 viaGui = gui.WorldToScreen(c.world);
  EXPECT_NEAR(viaGui.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(viaGui.y, c.screen.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    TwoWindows, CameraMathsTest,
    ::testing::Values(
        // 540 x 960: W = 5.625, 96 px per unit.
        WindowCase{540, 960, {2, 3}, {270, 480}}, WindowCase{540, 960, {2 + 2.8125f, 3 + 5}, {540, 960}},
        WindowCase{540, 960, {0, 0}, {270 - 192, 480 - 288}},
        // 1000 x 500: W = 20, 50 px per unit.
        WindowCase{1000, 500, {2, 3}, {500, 250}}, WindowCase{1000, 500, {2 - 10, 3 - 5}, {0, 0}},
        WindowCase{1000, 500, {0, 0}, {400, 100}}));

class CameraTest : public SpriteFixture {};

TEST_F(CameraTest, MovedCameraReachesTheCanvasesByTheNextLateUpdate) {
  Camera& camera = MakeCamera({0, 0, -10}, 5);
  camera.transform().SetLocalPosition({4, -1, -10});
  engine.RunFrame();
  EXPECT_EQ(gui.Camera(), (gui::CanvasCamera{{4, -1, -10}, 5}));
  camera.SetOrthographicSize(2);
  EXPECT_FLOAT_EQ(gui.Camera().orthographicSize, 2);
}

TEST_F(CameraTest, OnlyTheMainCameraWritesTheCanvasCameraAndTheNextTakesOverWhenItIsDisabled) {
  Camera& first = MakeCamera({1, 0, -10}, 3);
  Camera& second = MakeCamera({7, 0, -10}, 4);
  EXPECT_EQ(Camera::Main(), &first);
  EXPECT_FLOAT_EQ(gui.Camera().orthographicSize, 3);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  EXPECT_EQ(gui.Camera(), (gui::CanvasCamera{{7, 0, -10}, 4}));
}

TEST_F(CameraTest, ASizeOfZeroIsRefused) {
  Camera& camera = MakeCamera({0, 0, -10}, 5);
  EXPECT_THROW(camera.SetOrthographicSize(0), ArgumentException);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
}

}  // namespace
}  // namespace sprite_test
