#include "game/level/camera/level_stuff_camera.h"

#include <algorithm>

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

LevelStuffCamera::LevelStuffCamera(std::shared_ptr<LevelShape> levelShape)
    : LevelStuffCamera(EnsureFor(levelShape), levelShape) {}

LevelStuffCamera::LevelStuffCamera(game::CameraController* cameraController,
                                       std::shared_ptr<LevelShape> levelShape)
    : LevelCamera(cameraController),
      _levelShape(CheckedShape(std::move(levelShape))),
      _clampLogic(&Controller(cameraController).DragSettings()) {}

float LevelStuffCamera::ZoomClampMax(const LevelShape& shape) {
  const platform::Vector3 size = shape.Size();
  return 1.2f * std::max(size.x, size.y);
}

void LevelStuffCamera::UpdateZoomClamps() {
  const float max = ZoomClampMax(*_levelShape);
  PinchLogic().SetCurrentClampMax(max);
  PinchLogic().SetCurrentClampMin(max / 3.0f);
}

void LevelStuffCamera::Clamp() { _clampLogic.Clamp(*_levelShape); }

void LevelStuffCamera::Prepare() { RunStartZoom(true); }

}  // namespace game
