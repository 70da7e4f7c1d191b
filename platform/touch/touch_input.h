#pragma once
// TouchInput: the fingers of the screen, made from the input queue's pointer events, and the pinch
// and pan the level camera reads. One per engine, like GuiSystem.
//
//   TouchInput touch(engine, inputQueue);           // updates in FramePhase::Touch every frame
//   auto c = touch.OnFingerTap.Subscribe([](Finger& f) { ... });
//   float zoom = touch.GetPinchScale();             // this frame, fingers that began off the UI
//   Vector2 pan = touch.GetScreenDelta();
//
// Implemented:
//   [x] pointer finger 0 (mouse left button), 1 (simulated second finger), 2+ (touch screen)
//   [x] down / update / up / tap events, in the order the pointer events happened
//   [x] drag: a finger that went further than Finger::kTapPixels from its down stays a drag
//   [x] "started over the UI": at the down, the GuiSystem's raycast finds a blocking element
//   [x] two-finger pinch and pan over the fingers that did not start over the UI
//   [x] wheel: one notch is a pinch step of kWheelPinchStep about the cursor (no fake fingers)
//   [ ] gestures beyond tap and pinch (swipe, long press, twist)
//
// Frame: pointer events are gathered as the queue dispatches them (FramePhase::Events) and applied
// in FramePhase::Touch: every live finger's last position becomes its position, ages grow by the
// unscaled delta, then the gathered events run in order (Down raises OnFingerDown; Move moves; Up
// raises OnFingerUp, then OnFingerTap for a tap, then frees the finger; Wheel adds to the pinch), then
// OnFingerUpdate for every finger still down, then OnPinch once when the frame's scale is not 1.
// The queries answer for the rest of the frame. A pinch or a pan counts only fingers that were
// already down when the frame began, so a finger landing never makes the camera jump.
// A Down for a finger already down, or a Move or Up for one not down, is ignored.
//
// Re-entrancy: handlers may subscribe, unsubscribe and read the fingers; a finger reference is valid
// for the call only. Lifetime: the engine must outlive this; the input queue may go first.
#include <memory>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/input/pointer_event.h"
#include "platform/touch/finger.h"

namespace platform::app {
class Engine;
}
namespace platform::input {
class InputQueue;
}

namespace platform::touch {

class TouchInput : public Trackable {
 public:
  static constexpr float kWheelPinchStep = 0.1f;

  // Throws InvalidOperationException when another TouchInput exists.
  TouchInput(app::Engine& engine, input::InputQueue& queue);
  ~TouchInput() override;
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  // Throws InvalidOperationException when there is none.
  static TouchInput& Current();
  static TouchInput* TryCurrent();

  // Live fingers in the order they went down.
  std::vector<Finger*> Fingers() const;
  Finger* FindFinger(int index) const;

  // This frame's pinch: above 1 the fingers spread (zoom in). 1 without a pinch.
  float GetPinchScale() const { return _pinchScale; }
  // Where this frame's pinch or pan happens, in screen pixels.
  Vector2 GetScreenCenter() const { return _screenCenter; }
  // This frame's mean travel of the fingers that did not start over the UI.
  Vector2 GetScreenDelta() const { return _screenDelta; }

  // The Touch phase; public so a test without frames can apply the gathered events.
  void Update();

  Event<Finger&> OnFingerDown;
  Event<Finger&> OnFingerUpdate;
  Event<Finger&> OnFingerUp;
  Event<Finger&> OnFingerTap;
  Event<float, Vector2> OnPinch;

 private:
  void Apply(const input::PointerEvent& event);
  void FingerDown(const input::PointerEvent& event);
  void MoveFinger(Finger& finger, Vector2 screen);
  void FingerUp(Finger& finger, Vector2 screen);
  void Wheel(const input::PointerEvent& event);
  void MeasureFrame(const std::vector<int>& steadyFingers);
  static bool IsOverGui(Vector2 screen);

  app::Engine& _engine;
  int _handler = 0;
  ScopedConnection _input;
  std::vector<input::PointerEvent> _pending;
  std::vector<std::unique_ptr<Finger>> _fingers;
  float _wheelScale = 1.0f;
  bool _hasWheel = false;
  Vector2 _wheelCenter;
  float _pinchScale = 1.0f;
  Vector2 _screenCenter;
  Vector2 _screenDelta;
};

}  // namespace platform::touch
