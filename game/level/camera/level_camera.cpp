/*
 * Drives one level's drag and pinch logics over the shared controller through two cancellable
 * coroutines, a start zoom and a frame loop. Each coroutine has its own cancellation source, so
 * stopping the frame loop leaves a start zoom running, and IsRunning reflects the frame loop
 * alone. Derived classes supply the zoom limits and the clamp that both coroutines call. Dispose
 * ends both, and Start throws after it.
 */
#include "game/level/camera/level_camera.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "platform/app/time.h"
#include "platform/async/frame.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/scene/camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

game::CameraController& Checked(game::CameraController* controller) {
  ClassExtensions::ThrowIfNull(controller);
  return *controller;
}

void CancelAndRelease(std::unique_ptr<platform::async::CancellationTokenSource>& source) {
  // Moved out first: cancelling resumes the waiting loop at once, and it must find the slot empty.
  if (auto released = std::move(source)) released->Cancel();
}

}  // namespace

// The null check runs in the first initialiser, before the logics read their settings through the
// raw pointer; the order of the members in the header keeps it first.
LevelCamera::LevelCamera(game::CameraController* cameraController)
    : _cameraController(&Checked(cameraController)),
      _dragLogic(std::make_unique<CameraDragLogic>(&cameraController->DragSettings())),
      _pinchLogic(platform::MakeTracked<CameraPinchLogic>(&cameraController->PinchSettings())) {}

// Cancels directly instead of through the virtual Stop. The move is killed because it animates the
// controller's transform, which can outlive this object.
LevelCamera::~LevelCamera() {
  CancelAndRelease(_cancellation);
  CancelAndRelease(_prepareCancellation);
  if (auto move = _move.lock()) move->Kill();
}

void LevelCamera::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  Stop();
  CancelAndRelease(_prepareCancellation);
  if (auto move = _move.lock()) move->Kill();
  _move.reset();
  _pinchLogic->Dispose();
}

void LevelCamera::Start() {
  if (_isDisposed) throw platform::InvalidOperationException("LevelCamera::Start: the camera was disposed");
  // An earlier loop is cancelled first, so that two loops never step the same logics.
  CancelAndRelease(_cancellation);
  _cancellation = std::make_unique<platform::async::CancellationTokenSource>();
  FrameLoop(platform::Ref<LevelCamera>(this), _cancellation->Token()).Forget();
}

void LevelCamera::Stop() { CancelAndRelease(_cancellation); }

void LevelCamera::RunStartZoom(bool resetPosition) {
  if (_isDisposed) return;
  if (resetPosition) {
    if (game::CameraController* controller = _cameraController.Get()) controller->ResetPosition();
  }
  CancelAndRelease(_prepareCancellation);
  _prepareCancellation = std::make_unique<platform::async::CancellationTokenSource>();
  StartZoom(platform::Ref<LevelCamera>(this), _prepareCancellation->Token()).Forget();
}

platform::async::Task<void> LevelCamera::FrameLoop(platform::Ref<LevelCamera> self,
                                                   platform::async::CancellationToken token) {
  while (self) {
    if (self->_isPaused) {
      self->Clamp();
      co_await platform::async::NextFrame(token);
      continue;
    }
    self->_dragLogic->Drag();
    self->Clamp();
    co_await platform::async::NextFrame(token);
    if (!self) co_return;
    // The next pass goes on with Drag and Clamp, so within a running frame the clamp follows the
    // zoom and the drag and can correct both.
    self->UpdateZoomClamps();
    self->_pinchLogic->Pinch();
  }
}

platform::async::Task<void> LevelCamera::StartZoom(platform::Ref<LevelCamera> self,
                                                   platform::async::CancellationToken token) {
  float elapsed = 0.0f;
  do {
    if (!self) co_return;
    // The limits come first because SetZoomToMax reads the current maximum; Clamp comes last so
    // that it works with the new view size.
    self->UpdateZoomClamps();
    self->_pinchLogic->SetZoomToMax();
    self->Clamp();
    // Counted before the wait, and the body runs at least once. Frames of 0.1 s make four passes:
    // 0.3 is still below 0.33, 0.4 ends the loop.
    elapsed += platform::app::Time::DeltaTime();
    co_await platform::async::NextFrame(token);
  } while (elapsed < kStartZoomSeconds);
}

void LevelCamera::SetBorders(const PictureBorders& borders) {
  game::CameraController* controller = _cameraController.Get();
  if (!controller) return;
  controller->Borders().Rect = borders.Rect;
  controller->Borders().ImageSize = borders.ImageSize;
}

std::shared_ptr<platform::tween::Sequence> LevelCamera::DoMoveTo(platform::Vector3 position) {
  game::CameraController* controller = _cameraController.Get();
  if (!controller) return nullptr;
  const platform::Vector3 end{position.x, position.y, controller->StartPosition().z};
  auto move = platform::tween::MoveTo(controller->transform(), end, kMoveSeconds);
  move->OnUpdate(platform::BindWeak(this, &LevelCamera::Clamp));
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(move);
  // Only a weak handle is kept, enough to kill a running move without keeping a finished one
  // alive.
  _move = sequence;
  return sequence;
}

float LevelCamera::OrthographicSize() const {
  if (game::CameraController* controller = _cameraController.Get()) {
    if (const platform::scene::Camera* camera = controller->Camera()) return camera->OrthographicSize();
  }
  return _pinchLogic->CurrentZoom();
}

}  // namespace game
