#pragma once
// LevelRegularCamera: the regular level's camera. The view stays inside the picture (the shape's
// full rectangle, bottom panel included); zoom limits: max = half the full rectangle's height, min =
// max / 3, recomputed every frame so they follow the bottom panel.
//
//   auto camera = std::make_shared<LevelRegularCamera>(shape);   // over CameraController::Ensure()
//   camera->Prepare(); camera->Start(); ... camera->Stop(); camera->Dispose();
//
// Lifecycle and lifetime as in level_camera.h.
#include <memory>

#include "game/level/camera/camera_clamp_logic.h"
#include "game/level/camera/level_shape_camera.h"

namespace game {

class LevelShape;

class LevelRegularCamera : public LevelShapeCamera {
 public:
  // Over the main camera's controller (made when missing). ArgumentNullException naming the missing type;
  // InvalidOperationException without a main camera.
  explicit LevelRegularCamera(std::shared_ptr<LevelShape> levelShape);
  // ArgumentNullException naming the missing type.
  LevelRegularCamera(game::CameraController* cameraController, std::shared_ptr<LevelShape> levelShape);

  void Clamp() override;
  void Prepare() override;

  static float ZoomClampMax(const LevelShape& shape);

 private:
  CameraClampInRectLogic _clampLogic;
};

}  // namespace game
