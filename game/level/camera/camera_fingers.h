#pragma once
// CameraFingers: the touch layer's fingers as the level camera reads them, one frame at a time.
//
//   CameraFingers fingers;                         // needs the engine; TouchInput when there is one
//   auto c = fingers.OnGesture.Subscribe([](int count) { ... });   // frames with a finger
//   for (const CameraFinger& f : fingers.Fingers()) { ... }        // this frame's level fingers
//   float ratio = fingers.PinchRatio();            // above 1: the fingers closed (zoom out)
//
// Each Touch phase, after TouchInput updated, a snapshot is taken: the live fingers plus those lifted
// in this frame, without the fingers that began over the UI (Fingers()), and the count of every
// finger (TotalCount(), UI ones included). The pinch ratio and centre are the touch layer's, so the
// mouse wheel and the simulated second finger zoom like two real fingers; the ratio is the inverse of
// TouchInput::GetPinchScale (previous spread over current). OnGesture is raised after the snapshot
// in every frame with at least one finger, with the total count.
//
// Lifetime: the engine must outlive this; the TouchInput may go first (the snapshot then stays
// empty). A CameraFingers made during a frame starts reading from the next frame. Main thread only.
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"

namespace platform::app {
class Engine;
}

namespace game {

struct CameraFinger {
  int index = 0;
  platform::Vector2 screen;
  platform::Vector2 lastScreen;
};

class CameraFingers : public platform::Trackable {
 public:
  CameraFingers();
  ~CameraFingers();
  CameraFingers(const CameraFingers&) = delete;
  CameraFingers& operator=(const CameraFingers&) = delete;

  const std::vector<CameraFinger>& Fingers() const { return _fingers; }
  int TotalCount() const { return _totalCount; }
  float PinchRatio() const { return _pinchRatio; }
  bool HasScreenCenter() const { return _hasScreenCenter; }
  platform::Vector2 ScreenCenter() const { return _screenCenter; }

  // The Touch phase takes it; public so a test can take one without a frame.
  void TakeSnapshot();

  platform::Event<int> OnGesture;

 private:
  platform::app::Engine* _engine = nullptr;
  int _handler = -1;
  platform::ScopedConnection _fingerUp;
  std::vector<CameraFinger> _lifted;
  int _liftedCount = 0;
  std::vector<CameraFinger> _fingers;
  int _totalCount = 0;
  float _pinchRatio = 1.0f;
  bool _hasScreenCenter = false;
  platform::Vector2 _screenCenter;
};

}  // namespace game
