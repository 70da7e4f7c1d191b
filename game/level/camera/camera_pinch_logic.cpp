/*
 * Sizes the camera from the pinch ratio and reports finished zooms. Pinch does the per-frame work
 * and marks a two-finger gesture dirty; GestureHandler, called from the finger snapshot, closes
 * that gesture and reports it. _lastZoom links the paths: a zoom that differs from it still has to
 * be written to the camera. The zoom takes effect at once, while the target's shift is spread over
 * frames through _remainingTranslation.
 */
#include "game/level/camera/camera_pinch_logic.h"

#include <optional>

#include <cmath>

#include "game/core/class_extensions.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/scene/camera.h"

namespace game {

namespace {

const PinchSettings& Checked(const PinchSettings* settings) {
  ClassExtensions::ThrowIfNull(settings);
  return *settings;
}

}  // namespace

CameraPinchLogic::CameraPinchLogic(const PinchSettings* settings)
    : _settings(Checked(settings)),
      _currentZoom(_settings.ClampMax),
      _currentClampMin(_settings.ClampMin),
      _currentClampMax(_settings.ClampMax),
      _lastZoom(_settings.ClampMax) {
  _gesture = _fingers->OnGesture.Subscribe(platform::BindWeak(this, &CameraPinchLogic::GestureHandler));
}

float CameraPinchLogic::ClampZoom(float zoom, float min, float max) {
  if (zoom < min) return min;
  if (zoom > max) return max;
  return zoom;
}

void CameraPinchLogic::Dispose() { _gesture.Disconnect(); }

void CameraPinchLogic::SetZoomToMax() {
  _currentZoom = _currentClampMax;
  RefreshCamera();
}

void CameraPinchLogic::SetZoomToMin() {
  _currentZoom = _currentClampMin;
  RefreshCamera();
}

void CameraPinchLogic::RefreshCamera() {
  _currentZoom = ClampZoom(_currentZoom, _currentClampMin, _currentClampMax);
  if (platform::scene::Camera* camera = _settings.Camera.Get(); camera && _currentZoom > 0.0f) {
    camera->SetOrthographicSize(_currentZoom);
  }
  // Recorded as handled, so the next Pinch sees no change and neither writes nor reports this
  // zoom.
  _lastZoom = _currentZoom;
}

void CameraPinchLogic::Pinch() {
  const float ratio = _fingers->PinchRatio();
  platform::scene::Camera* camera = _settings.Camera.Get();
  platform::scene::Transform* target = _settings.Target.Get();
  const platform::Vector3 start = target ? target->LocalPosition() : platform::Vector3::Zero();

  // The limits may have been rewritten since the last step, so the zoom can change here without
  // any pinch.
  _currentZoom = ClampZoom(_currentZoom, _currentClampMin, _currentClampMax);
  if (ratio != 1.0f && _isCanZooming) {
    const float old = _currentZoom;
    _currentZoom = ClampZoom(old * ratio, _currentClampMin, _currentClampMax);
    if (_settings.IsRelative && _fingers->HasScreenCenter() && camera && target && old > 0.0f) {
      // Read while the camera still has its old size; after the write below the same screen point
      // would map to another world point.
      const platform::Vector2 w = camera->ScreenToWorld(_fingers->ScreenCenter());
      // k uses the limited zoom, so pushing against a limit gives 1 and the target stays put. Zoom
      // 5, ratio 1.2 and a maximum of 5.5 give k 1.1; with w.x 2 and p.x 4 the target goes to 4.2.
      const float k = _currentZoom / old;
      const platform::Vector3 p = target->Position();
      // The world point under the fingers lies on the plane z = 0.
      const float z = _settings.WithZ ? p.z * k : p.z;
      target->SetPosition({w.x + (p.x - w.x) * k, w.y + (p.y - w.y) * k, z});
      _remainingTranslation += target->LocalPosition() - start;
    }
  }

  const float f = CameraSmoothingFactor(_settings.Damping, platform::app::Time::DeltaTime());
  // A zoom with fewer than two fingers down comes from the mouse wheel: it has no gesture end to
  // wait for, so it is reported at the end of this step.
  std::optional<float> wheelFrom;
  if (_currentZoom != _lastZoom) {
    if (ratio != 1.0f && _fingers->TotalCount() < 2 && !_isDirty) wheelFrom = _lastZoom;
    if (camera && _currentZoom > 0.0f) camera->SetOrthographicSize(_currentZoom);
    _lastZoom = _currentZoom;
    if (!_isDirty && _fingers->TotalCount() >= 2) {
      // Read after the write above, so the start is the size left by the gesture's first change,
      // not the one before it.
      _startZoom = camera ? camera->OrthographicSize() : _currentZoom;
      _isDirty = true;
    }
  }

  if (target) {
    const platform::Vector3 rest = _remainingTranslation * (1.0f - f);
    const platform::Vector3 moved = start + _remainingTranslation - rest;
    const float z = _settings.WithZ ? moved.z : target->LocalPosition().z;
    target->SetLocalPosition({moved.x, moved.y, z});
    _remainingTranslation = rest;
  }
  // Last: a handler may end the level, and this logic with it.
  if (wheelFrom && std::fabs(*wheelFrom - _currentZoom) > kThresholdZoom) OnZoomChanged.Raise(*wheelFrom, _currentZoom);
}

void CameraPinchLogic::GestureHandler(int fingerCount) {
  // OnGesture is raised only in frames with a finger, so a gesture whose fingers all lift in one
  // frame stays dirty until a later frame with a single finger.
  if (fingerCount > 1 || !_isDirty) return;
  const platform::scene::Camera* camera = _settings.Camera.Get();
  const float size = camera ? camera->OrthographicSize() : _currentZoom;
  const bool isReported = std::fabs(_startZoom - size) > kThresholdZoom;
  // Cleared before the raise: a handler may end the level, and this logic with it.
  _isDirty = false;
  if (isReported) OnZoomChanged.Raise(_startZoom, _currentZoom);
}

}  // namespace game
