#pragma once
// LevelCamera: the camera of one running level, over the process-wide CameraController. It owns
// fresh drag and pinch logics per level and runs them from a frame loop; the level kinds add their
// zoom limits and their clamp.
//
//   auto camera = std::make_shared<LevelRegularCamera>(&CameraController::Ensure(), shape);
//   camera->Prepare();                 // start zoom: 0.33 s of whole frames zoomed out and clamped
//   camera->Start();                   // frame loop: zoom limits, pinch, drag, clamp each frame
//   camera->Pause(); camera->UnPause();   // while paused the loop only clamps
//   auto move = camera->DoMoveTo({x, y, 0});   // 0.66 s to (x, y, StartPosition.z), clamped
//   camera->SetBorders(config.CameraBorders);   // the picture's borders on the shared controller
//   camera->Stop(); camera->Dispose();
//
// Order for one level: construction -> Prepare -> Start -> Pause/UnPause any number of times ->
// Stop -> Dispose. Start after Stop starts a new loop; Stop cancels it at its next wait, silently.
// Dispose stops the loop, ends the start zoom and kills a running move (a move of a disposed level
// must not keep steering the shared camera), and lets the pinch logic stop listening; a second
// Dispose does nothing.
//
// Lifetime: held by shared_ptr (the level's presenter). The loops and the move's callbacks watch the
// camera through a Ref, so they end quietly once it is gone. Main thread only; the loops run in the
// frame loop's update stage.
#include <memory>

#include "game/level/camera/camera_drag_logic.h"
#include "game/level/camera/camera_pinch_logic.h"
#include "game/level/data/picture_borders.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/base/tracked.h"
#include "platform/base/vector.h"

namespace platform::tween {
class Sequence;
}

namespace game {

class CameraController;

class LevelCamera : public platform::Trackable {
 public:
  static constexpr float kStartZoomSeconds = 0.33f;
  static constexpr float kMoveSeconds = 0.66f;

  // ArgumentNullException naming the missing type.
  explicit LevelCamera(game::CameraController* cameraController);
  ~LevelCamera() override;

  virtual void Dispose();
  virtual void Clamp() = 0;
  virtual void Prepare() = 0;
  virtual void Start();
  virtual void Stop();
  virtual void Pause() { _isPaused = true; }
  virtual void UnPause() { _isPaused = false; }

  void EnableDrag(bool enable) { _dragLogic->SetIsCanDragging(enable); }
  void EnablePinch(bool enable) { _pinchLogic->SetIsCanZooming(enable); }
  // The given z is not used: the move keeps the controller's StartPosition.z. Null without a
  // controller (it was destroyed).
  std::shared_ptr<platform::tween::Sequence> DoMoveTo(platform::Vector3 position);
  // The controller's CameraBorders take the picture's Rect and ImageSize; their target stays. The
  // level resources call it for every level they build, so no borders outlive their picture.
  void SetBorders(const PictureBorders& borders);

  bool IsPaused() const { return _isPaused; }
  bool IsRunning() const { return _cancellation != nullptr; }
  bool IsDisposed() const { return _isDisposed; }
  game::CameraController* CameraController() const { return _cameraController.Get(); }
  CameraDragLogic& DragLogic() const { return *_dragLogic; }
  CameraPinchLogic& PinchLogic() const { return *_pinchLogic; }
  // The camera's orthographic size; the pinch logic's zoom when the camera is gone.
  float OrthographicSize() const;

 protected:
  // The level kind's zoom limits, written into the pinch logic.
  virtual void UpdateZoomClamps() = 0;
  // The start zoom of Prepare; resetPosition first puts the controller at StartPosition.
  void RunStartZoom(bool resetPosition);

 private:
  static platform::async::Task<void> FrameLoop(platform::Ref<LevelCamera> self, platform::async::CancellationToken token);
  static platform::async::Task<void> StartZoom(platform::Ref<LevelCamera> self, platform::async::CancellationToken token);

  platform::Ref<game::CameraController> _cameraController;
  std::unique_ptr<CameraDragLogic> _dragLogic;
  platform::TrackedPtr<CameraPinchLogic> _pinchLogic;
  std::unique_ptr<platform::async::CancellationTokenSource> _cancellation;
  std::unique_ptr<platform::async::CancellationTokenSource> _prepareCancellation;
  std::weak_ptr<platform::tween::Sequence> _move;
  bool _isPaused = false;
  bool _isDisposed = false;
};

}  // namespace game
