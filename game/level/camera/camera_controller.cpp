/*
 * Ties the main camera's object to the tuning that the level's drag and pinch logics read. Lookup
 * goes through the current main camera on each call, so no static pointer is kept here. Waking
 * records the view to return to and fills in the handles; the two resets write that view back.
 */
#include "game/level/camera/camera_controller.h"

#include "platform/base/exceptions.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

CameraController* CameraController::Find() {
  platform::scene::Camera* camera = platform::scene::Camera::Main();
  return camera ? camera->gameObject().GetComponent<CameraController>() : nullptr;
}

CameraController& CameraController::Ensure() {
  // An existing controller is reused, so its tuning and recorded start view survive repeated
  // calls.
  if (CameraController* found = Find()) return *found;
  platform::scene::Camera* camera = platform::scene::Camera::Main();
  if (!camera) {
    throw platform::InvalidOperationException(
        "CameraController::Ensure: there is no main camera; the UI root must be built before a level camera");
  }
  return camera->gameObject().AddComponent<CameraController>();
}

void CameraController::Awake() {
  platform::scene::Camera* camera = gameObject().GetComponent<platform::scene::Camera>();
  _camera = camera;
  // Without a camera component the default of 5 stays.
  if (camera) _initZoom = camera->OrthographicSize();
  _startPosition = transform().Position();
  _dragSettings.Target = &transform();
  _pinchSettings.Target = &transform();
  _pinchSettings.Camera = camera;
  _borders.Target = &transform();
}

void CameraController::ResetPosition() { transform().SetPosition(_startPosition); }

void CameraController::ResetZoom() {
  // A zero or negative recorded zoom is never written; the camera then keeps its size.
  if (platform::scene::Camera* camera = _camera.Get(); camera && _initZoom > 0.0f) camera->SetOrthographicSize(_initZoom);
}

}  // namespace game
