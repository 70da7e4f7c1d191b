/*
 * Supplies the shared shape camera with a zoom rule based on the shape's size and a clamp that
 * lets the view leave the picture.
 */
#include "game/level/camera/level_stuff_camera.h"

#include <algorithm>

#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_shape.h"

namespace game {

LevelStuffCamera::LevelStuffCamera(std::shared_ptr<LevelShape> levelShape)
    : LevelStuffCamera(EnsureControllerFor(levelShape), levelShape) {}

// The base has thrown for a missing controller before the clamp logic reads its settings.
LevelStuffCamera::LevelStuffCamera(game::CameraController* cameraController, std::shared_ptr<LevelShape> levelShape)
    : LevelShapeCamera(cameraController, std::move(levelShape), &ZoomClampMax),
      _clampLogic(&cameraController->DragSettings()) {}

// A shape of 10 by 8 gives 1.2 * 10 = 12, so the smallest zoom becomes 4.
float LevelStuffCamera::ZoomClampMax(const LevelShape& shape) {
  const platform::Vector3 size = shape.Size();
  return 1.2f * std::max(size.x, size.y);
}

void LevelStuffCamera::Clamp() { _clampLogic.Clamp(Shape()); }

// True asks for the move to the start position; the regular camera passes false.
void LevelStuffCamera::Prepare() { RunStartZoom(true); }

}  // namespace game
