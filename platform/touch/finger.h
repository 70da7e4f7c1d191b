#pragma once
// Finger: one finger on the screen as the touch layer tracks it, from its down to its up.
//
//   auto c = touch.OnFingerUp.Subscribe([](Finger& finger) {
//     if (finger.Tap()) Open(finger.ScreenPosition());
//   });
//
// Positions are screen pixels, origin bottom left. Index is the pointer's finger id: 0 the mouse's
// left button (and the first finger of a simulated pinch), 1 the simulated second finger, 2 and up
// the fingers of a touch screen. LastScreenPosition is where the finger was when the previous touch
// update ended, so ScreenDelta() is this frame's travel. Age counts unscaled seconds since the down.
//
// Lifetime: TouchInput owns every finger and frees it right after its OnFingerUp/OnFingerTap; a
// handler borrows the reference for the call. Keep the Index, not the reference.
#include "platform/base/vector.h"

namespace platform::touch {

class Finger {
 public:
  static constexpr float kTapSeconds = 0.25f;  // released within this long of the down...
  static constexpr float kTapPixels = 25.0f;   // ...and this close to where it went down

  int Index() const { return _index; }
  Vector2 ScreenPosition() const { return _screenPosition; }
  Vector2 LastScreenPosition() const { return _lastScreenPosition; }
  Vector2 StartScreenPosition() const { return _startScreenPosition; }
  Vector2 ScreenDelta() const { return _screenPosition - _lastScreenPosition; }
  // The finger went down over a UI element that blocks taps: the level never sees it.
  bool StartedOverGui() const { return _startedOverGui; }
  float Age() const { return _age; }
  bool IsDown() const { return _isDown; }
  bool IsUp() const { return !_isDown; }
  // Set once the finger has been further than kTapPixels from where it went down: from then on it
  // is a drag, even if it comes back.
  bool IsDragged() const { return _dragged; }
  // Set at the up when the finger was a tap: released within kTapSeconds and never dragged.
  bool Tap() const { return _tap; }

 private:
  friend class TouchInput;

  int _index = 0;
  Vector2 _screenPosition;
  Vector2 _lastScreenPosition;
  Vector2 _startScreenPosition;
  bool _startedOverGui = false;
  float _age = 0.0f;
  bool _isDown = false;
  bool _dragged = false;
  bool _tap = false;
};

}  // namespace platform::touch
