#include "game/level/camera/level_regular_camera.h"

#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_shape.h"

namespace game {

LevelRegularCamera::LevelRegularCamera(std::shared_ptr<LevelShape> levelShape)
    : LevelRegularCamera(EnsureControllerFor(levelShape), levelShape) {}

// The base has thrown for a missing controller before the clamp logic reads its settings.
LevelRegularCamera::LevelRegularCamera(game::CameraController* cameraController,
                                       std::shared_ptr<LevelShape> levelShape)
    : LevelShapeCamera(cameraController, std::move(levelShape), &ZoomClampMax),
      _clampLogic(&cameraController->DragSettings()) {}

float LevelRegularCamera::ZoomClampMax(const LevelShape& shape) { return 0.5f * shape.GetRectFull().height; }

void LevelRegularCamera::Clamp() { _clampLogic.Clamp(Shape()); }

void LevelRegularCamera::Prepare() { RunStartZoom(false); }

}  // namespace game
