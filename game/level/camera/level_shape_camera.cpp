/*
 * Holds the level's shape and a zoom rule passed in as a plain function, and derives both zoom
 * limits from them each time the clamps are updated.
 */
#include "game/level/camera/level_shape_camera.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_shape.h"

namespace game {

namespace {

// Called from the initializer list, so a constructed camera has a non-null shape and Shape() can
// dereference it unchecked.
std::shared_ptr<LevelShape> CheckedShape(std::shared_ptr<LevelShape> shape) {
  ClassExtensions::ThrowIfNull(shape);
  return shape;
}

}  // namespace

LevelShapeCamera::LevelShapeCamera(game::CameraController* cameraController, std::shared_ptr<LevelShape> levelShape,
                                   ZoomClampMaxRule zoomClampMax)
    : LevelCamera(cameraController), _levelShape(CheckedShape(std::move(levelShape))), _zoomClampMax(zoomClampMax) {}

game::CameraController* LevelShapeCamera::EnsureControllerFor(const std::shared_ptr<LevelShape>& levelShape) {
  ClassExtensions::ThrowIfNull(levelShape);
  return &CameraController::Ensure();
}

void LevelShapeCamera::UpdateZoomClamps() {
  // If the rule returns 6, the limits become 2 and 6. The rule is asked again on each call because
  // the shape's rectangle can change.
  const float max = _zoomClampMax(*_levelShape);
  PinchLogic().SetCurrentClampMax(max);
  PinchLogic().SetCurrentClampMin(max / 3.0f);
}

}  // namespace game
