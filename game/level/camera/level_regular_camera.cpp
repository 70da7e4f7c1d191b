#include "game/level/camera/level_regular_camera.h"

#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_shape.h"
#include "platform/base/exceptions.h"

namespace game {

namespace {

game::CameraController& Controller(game::CameraController* controller) {
  if (!controller) throw platform::ArgumentNullException("cameraController");
  return *controller;
}

std::shared_ptr<LevelShape> CheckedShape(std::shared_ptr<LevelShape> shape) {
  if (!shape) throw platform::ArgumentNullException("levelShape");
  return shape;
}

// The shape is checked before a controller is made for it (the delegating call copies the shape, as
// C++ leaves the order of its arguments open).
game::CameraController* EnsureFor(const std::shared_ptr<LevelShape>& shape) {
  if (!shape) throw platform::ArgumentNullException("levelShape");
  return &CameraController::Ensure();
}

}  // namespace

LevelRegularCamera::LevelRegularCamera(std::shared_ptr<LevelShape> levelShape)
    : LevelRegularCamera(EnsureFor(levelShape), levelShape) {}

LevelRegularCamera::LevelRegularCamera(game::CameraController* cameraController,
                                       std::shared_ptr<LevelShape> levelShape)
    : LevelCamera(cameraController),
      _levelShape(CheckedShape(std::move(levelShape))),
      _clampLogic(&Controller(cameraController).DragSettings()) {}

float LevelRegularCamera::ZoomClampMax(const LevelShape& shape) { return 0.5f * shape.GetRectFull().height; }

void LevelRegularCamera::UpdateZoomClamps() {
  const float max = ZoomClampMax(*_levelShape);
  PinchLogic().SetCurrentClampMax(max);
  PinchLogic().SetCurrentClampMin(max / 3.0f);
}

void LevelRegularCamera::Clamp() { _clampLogic.Clamp(*_levelShape); }

void LevelRegularCamera::Prepare() { RunStartZoom(false); }

}  // namespace game
