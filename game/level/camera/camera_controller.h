#pragma once
// CameraController: the level camera's one home for the whole process, a component on the main
// camera object ("Main Camera" under the UI root), holding the tuning of drag, pinch and borders.
//
//   CameraController& controller = CameraController::Ensure();   // made on first use
//   auto camera = std::make_shared<LevelRegularCamera>(&controller, shape);
//   controller.ResetZoom();            // the orthographic size back to InitZoom
//   controller.ResetPosition();        // the camera back to StartPosition
//
// Ensure adds the component to the main camera's object when it has none and points every target
// (drag, pinch, borders) at that object's transform and the pinch camera at its camera. InitZoom
// and StartPosition are taken from the camera when the component wakes, so a reset returns to the
// view the game was built with. Without a main camera Ensure throws InvalidOperationException.
//
// Lifetime: the camera object is persistent, so the controller lives as long as the UI root. Level
// cameras watch it through a Ref. Main thread only.
#include "game/level/camera/camera_borders.h"
#include "game/level/camera/camera_settings.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::scene {
class Camera;
}

namespace game {

class CameraController : public platform::scene::Component {
 public:
  // The main camera's controller, or null when there is no main camera or it has none yet.
  static CameraController* Find();
  // Throws InvalidOperationException when there is no main camera.
  static CameraController& Ensure();

  float InitZoom() const { return _initZoom; }
  void SetInitZoom(float value) { _initZoom = value; }
  platform::Vector3 StartPosition() const { return _startPosition; }
  void SetStartPosition(platform::Vector3 value) { _startPosition = value; }
  platform::scene::Camera* Camera() const { return _camera.Get(); }

  CameraBorders& Borders() { return _borders; }
  game::DragSettings& DragSettings() { return _dragSettings; }
  game::PinchSettings& PinchSettings() { return _pinchSettings; }

  void ResetPosition();
  void ResetZoom();

 protected:
  void Awake() override;

 private:
  float _initZoom = 5.0f;
  platform::Vector3 _startPosition{0.0f, 0.0f, -10.0f};
  platform::Ref<platform::scene::Camera> _camera;
  CameraBorders _borders;
  game::DragSettings _dragSettings;
  game::PinchSettings _pinchSettings;
};

}  // namespace game
