#pragma once
// CameraPinchLogic: two fingers (or the wheel) size the level camera, zooming about the point
// between them, within limits the level camera rewrites every frame.
//
//   CameraPinchLogic pinch(&controller.PinchSettings());
//   auto c = pinch.OnZoomChanged.Subscribe([](float from, float to) { SendZoomUse(); });
//   pinch.SetCurrentClampMax(12); pinch.SetCurrentClampMin(4);
//   pinch.SetZoomToMax();              // the whole picture, written to the camera at once
//   pinch.Pinch();                     // once per frame, from the level camera's frame loop
//   pinch.Dispose();                   // stops listening to the fingers' gesture frames
//
// One step: the zoom is first kept within the limits; a pinch ratio r (previous over current spread,
// above 1 the fingers closed) makes zoom = zoom * r within the limits, and with IsRelative the
// target moves so the world point under the fingers' centre stays there: p' = w + (p - w) * k, k the
// new over the old size. A changed zoom is written to the camera at once (not smoothed); the move
// is smoothed by the damping.
// Report: the first change while two or more fingers are known marks the gesture dirty and records
// startZoom; in the next gesture frame with at most one finger the gesture is reported once through
// OnZoomChanged(startZoom, zoom) when the size moved by more than 0.1, and the mark is cleared.
//
// The settings are copied. A gone camera or target makes the writes skip. Main thread only.
#include <memory>

#include "game/level/camera/camera_fingers.h"
#include "game/level/camera/camera_settings.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/tracked.h"
#include "platform/base/vector.h"

namespace game {

class CameraPinchLogic : public platform::Trackable {
 public:
  static constexpr float kThresholdZoom = 0.1f;

  // ArgumentNullException naming the missing type.
  explicit CameraPinchLogic(const PinchSettings* settings);

  void Pinch();
  void SetZoomToMax();
  void SetZoomToMin();
  void Dispose();

  bool IsCanZooming() const { return _isCanZooming; }
  void SetIsCanZooming(bool value) { _isCanZooming = value; }
  float CurrentZoom() const { return _currentZoom; }
  float CurrentClampMin() const { return _currentClampMin; }
  void SetCurrentClampMin(float value) { _currentClampMin = value; }
  float CurrentClampMax() const { return _currentClampMax; }
  void SetCurrentClampMax(float value) { _currentClampMax = value; }
  platform::Vector3 RemainingTranslation() const { return _remainingTranslation; }
  bool IsDirty() const { return _isDirty; }
  float StartZoom() const { return _startZoom; }
  const PinchSettings& Settings() const { return _settings; }
  const CameraFingers& Fingers() const { return *_fingers; }

  // Limited to [min, max], the minimum tested first (so max wins when the limits cross).
  static float ClampZoom(float zoom, float min, float max);

  platform::Event<float, float> OnZoomChanged;

 private:
  void RefreshCamera();
  void GestureHandler(int fingerCount);

  PinchSettings _settings;
  platform::TrackedPtr<CameraFingers> _fingers = platform::MakeTracked<CameraFingers>();
  platform::ScopedConnection _gesture;
  bool _isCanZooming = true;
  float _currentZoom;
  float _currentClampMin;
  float _currentClampMax;
  platform::Vector3 _remainingTranslation;
  bool _isDirty = false;
  float _lastZoom;
  float _startZoom = 0.0f;
};

}  // namespace game
