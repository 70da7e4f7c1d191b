#pragma once
// LevelStuffCamera: the hidden-stuff level's camera. The view may leave the picture by half a view
// on each side (less at the top by twice the bottom panel); zoom limits: max = 1.2 x the larger
// side of the shape's Size, min = max / 3. Prepare first puts the controller at StartPosition.
//
//   auto camera = std::make_shared<LevelStuffCamera>(shape);     // over CameraController::Ensure()
//   camera->Prepare(); camera->Start(); ... camera->Stop(); camera->Dispose();
//
// Lifecycle and lifetime as in level_camera.h.
#include <memory>

#include "game/level/camera/camera_clamp_logic.h"
#include "game/level/camera/level_shape_camera.h"

namespace game {

class LevelShape;

class LevelStuffCamera : public LevelShapeCamera {
 public:
  // Over the main camera's controller (made when missing). ArgumentNullException naming the missing type;
  // InvalidOperationException without a main camera.
  explicit LevelStuffCamera(std::shared_ptr<LevelShape> levelShape);
  // ArgumentNullException naming the missing type.
  LevelStuffCamera(game::CameraController* cameraController, std::shared_ptr<LevelShape> levelShape);

  void Clamp() override;
  void Prepare() override;

  static float ZoomClampMax(const LevelShape& shape);

 private:
  CameraClampOutRectLogic _clampLogic;
};

}  // namespace game
