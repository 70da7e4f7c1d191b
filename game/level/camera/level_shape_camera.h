#pragma once
// LevelShapeCamera: the part both level kinds' cameras share: the picture's shape they keep the view
// on, and zoom limits of max = the kind's ZoomClampMax(shape), min = max / 3, recomputed every frame
// so that they follow the bottom panel. A kind adds its clamp and its start zoom.
//
//   class LevelRegularCamera : public LevelShapeCamera {
//     LevelRegularCamera(CameraController* c, std::shared_ptr<LevelShape> s)
//         : LevelShapeCamera(c, std::move(s), &ZoomClampMax) {}
//   };
//
// Lifecycle and lifetime as in level_camera.h.
#include <memory>

#include "game/level/camera/level_camera.h"

namespace game {

class LevelShape;

class LevelShapeCamera : public LevelCamera {
 public:
  // A kind's rule for the largest zoom over a shape.
  using ZoomClampMaxRule = float (*)(const LevelShape& shape);

  const LevelShape& Shape() const { return *_levelShape; }

 protected:
  // ArgumentNullException naming the type of the first missing one.
  LevelShapeCamera(game::CameraController* cameraController, std::shared_ptr<LevelShape> levelShape,
                   ZoomClampMaxRule zoomClampMax);

  void UpdateZoomClamps() override;

  // For a kind's constructor without a controller: the shape is checked before the main camera's
  // controller is made for it (a delegating call copies the shape, and C++ leaves the order of its
  // arguments open).
  static game::CameraController* EnsureControllerFor(const std::shared_ptr<LevelShape>& levelShape);

 private:
  std::shared_ptr<LevelShape> _levelShape;
  ZoomClampMaxRule _zoomClampMax;
};

}  // namespace game
