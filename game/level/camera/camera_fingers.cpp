#include "game/level/camera/camera_fingers.h"

#include "platform/app/engine.h"
#include "platform/base/bind_weak.h"
#include "platform/touch/touch_input.h"

namespace game {

CameraFingers::CameraFingers() : _engine(platform::app::Engine::Current()) {
  // The handler is added after TouchInput's, so in the Touch phase it runs once the fingers moved.
  if (_engine) {
    _handler = _engine->AddPhaseHandler(platform::app::FramePhase::Touch,
                                        platform::BindWeak(this, &CameraFingers::TakeSnapshot));
  }
  if (platform::touch::TouchInput* touch = platform::touch::TouchInput::TryCurrent()) {
    // A lifted finger is freed right after its up, so what the camera needs is copied here.
    _fingerUp = touch->OnFingerUp.Subscribe(
        platform::BindWeak(this, [](CameraFingers& fingers, platform::touch::Finger& finger) {
          ++fingers._liftedCount;
          if (finger.StartedOverGui()) return;
          fingers._lifted.push_back({finger.Index(), finger.ScreenPosition(), finger.LastScreenPosition()});
        }));
  }
}

CameraFingers::~CameraFingers() {
  if (_engine && platform::app::Engine::Current() == _engine) _engine->RemovePhaseHandler(_handler);
}

void CameraFingers::TakeSnapshot() {
  _fingers = std::move(_lifted);
  _lifted.clear();
  _totalCount = _liftedCount;
  _liftedCount = 0;
  _pinchRatio = 1.0f;
  _hasScreenCenter = false;
  platform::touch::TouchInput* touch = platform::touch::TouchInput::TryCurrent();
  if (touch) {
    for (const platform::touch::Finger* finger : touch->Fingers()) {
      ++_totalCount;
      if (finger->StartedOverGui()) continue;
      _fingers.push_back({finger->Index(), finger->ScreenPosition(), finger->LastScreenPosition()});
    }
    const float scale = touch->GetPinchScale();
    if (scale > 0.0f && scale != 1.0f) _pinchRatio = 1.0f / scale;
    _hasScreenCenter = scale != 1.0f || !_fingers.empty();
    _screenCenter = touch->GetScreenCenter();
  }
  if (_totalCount > 0) OnGesture.Raise(_totalCount);
}

}  // namespace game
