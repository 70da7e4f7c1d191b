// The zoom event says where the camera looked in picture coordinates (origin at the picture's lower
// left corner), from the camera borders each picture's content gives.
#include <gtest/gtest.h>

#include <string>

#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/play/level_stuff_presenter.h"
#include "platform/scene/camera.h"
#include "tests/game/level_services/level_services_fixture.h"

namespace game::level_services_test {
namespace {

class ZoomUseCoordinatesTest : public LevelServicesFixture {
 protected:
  // Puts the camera at a world point and reports a finished pinch at once, before a frame can clamp
  // it; the coordinates text of the one "zoom_use" sent.
  std::string ZoomAt(LevelCamera& camera, platform::Vector2 world) {
    auto* main = platform::scene::Camera::Main();
    if (!main) return "no camera";
    main->transform().SetPosition({world.x, world.y, main->transform().Position().z});
    camera.PinchLogic().OnZoomChanged.Raise(6.0f, 4.0f);
    game.Step(5);  // the analytics queue sends one event a frame
    const auto events = Events("zoom_use");
    if (events.size() != 1) return "sent " + std::to_string(events.size()) + " zoom events";
    return events.front().params["coordinates"].get<std::string>();
  }
};

TEST_F(ZoomUseCoordinatesTest, ARegularLevelSendsTheCameraPositionOnItsPicture) {
  StartRegularLevel(1);  // a 20 x 12 picture centred on the origin
  const CameraBorders& borders = Presenter().Camera().CameraController()->Borders();
  EXPECT_EQ(borders.Rect, platform::Rect(-10, -6, 20, 12));
  EXPECT_EQ(borders.ImageSize, (platform::Vector3{20, 12, 0}));
  // (-3.5 + 10, 1.25 + 6), truncated.
  EXPECT_EQ(ZoomAt(Presenter().Camera(), {-3.5f, 1.25f}), "6/7");
}

TEST_F(ZoomUseCoordinatesTest, AHiddenStuffLevelSendsTheCameraPositionOnItsPicture) {
  StartStuffLevel();  // a 12 x 16 picture centred on the origin
  LevelStuffCamera& camera = StuffLevelNow().StuffPresenter().Camera();
  const CameraBorders& borders = camera.CameraController()->Borders();
  EXPECT_EQ(borders.Rect, platform::Rect(-6, -8, 12, 16));
  EXPECT_EQ(borders.ImageSize, (platform::Vector3{12, 16, 0}));
  // (2.9 + 6, -3.4 + 8), truncated.
  EXPECT_EQ(ZoomAt(camera, {2.9f, -3.4f}), "8/4");
}

}  // namespace
}  // namespace game::level_services_test
