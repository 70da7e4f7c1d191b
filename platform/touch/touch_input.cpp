/*
 * Turns queued pointer events into tracked fingers, raises their events and sums up each frame as
 * one pinch scale, centre and pan. The queue subscription only collects events; Update, registered
 * for the engine's touch phase, ages the fingers, applies what was collected and measures
 * afterwards, since the measurement needs both old and new positions. Fingers live in one list in
 * down order and are looked up by index. A file-level pointer tracks the single instance.
 */
#include "platform/touch/touch_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_queue.h"

namespace platform::touch {

namespace {

TouchInput* g_current = nullptr;

// Below this the two fingers sit on each other and their distance says nothing about a pinch.
constexpr float kMinimumPinchSpan = 1.0f;

}  // namespace

TouchInput::TouchInput(app::Engine& engine, input::InputQueue& queue) : _engine(engine) {
  if (g_current) throw InvalidOperationException("TouchInput: only one may exist at a time (one per engine)");
  g_current = this;
  _handler = _engine.AddPhaseHandler(app::FramePhase::Touch, BindWeak(this, &TouchInput::Update));
  _input = queue.OnPointer.Subscribe(
      BindWeak(this, [](TouchInput& touch, const input::PointerEvent& event) { touch._pending.push_back(event); }));
}

TouchInput::~TouchInput() {
  if (app::Engine::Current() == &_engine) _engine.RemovePhaseHandler(_handler);
  if (g_current == this) g_current = nullptr;
}

TouchInput& TouchInput::Current() {
  if (!g_current) throw InvalidOperationException("TouchInput::Current: no TouchInput exists; make one per engine");
  return *g_current;
}

TouchInput* TouchInput::TryCurrent() { return g_current; }

std::vector<Finger*> TouchInput::Fingers() const {
  std::vector<Finger*> fingers;
  fingers.reserve(_fingers.size());
  for (const auto& finger : _fingers) fingers.push_back(finger.get());
  return fingers;
}

Finger* TouchInput::FindFinger(int index) const {
  for (const auto& finger : _fingers) {
    if (finger->_index == index) return finger.get();
  }
  return nullptr;
}

void TouchInput::Update() {
  const float delta = app::Time::UnscaledDeltaTime();
  // Indexes, not pointers: applying the events below can free a finger, and MeasureFrame then
  // simply fails to find it.
  std::vector<int> steadyFingers;
  for (const auto& finger : _fingers) {
    // Done before the events are applied, so several moves in one frame add up: 100 to 110 to 130
    // gives a delta of 30, not 20.
    finger->_lastScreenPosition = finger->_screenPosition;
    finger->_age += delta;
    steadyFingers.push_back(finger->_index);
  }
  _wheelScale = 1.0f;
  _hasWheel = false;

  // Handlers run inside Apply; events they cause arrive through the queue, in a later frame.
  std::vector<input::PointerEvent> events = std::exchange(_pending, {});
  for (const input::PointerEvent& event : events) Apply(event);

  for (Finger* finger : Fingers()) {
    if (FindFinger(finger->_index) == finger && finger->_isDown) OnFingerUpdate.Raise(*finger);
  }

  MeasureFrame(steadyFingers);
  if (_pinchScale != 1.0f) OnPinch.Raise(_pinchScale, _screenCenter);
}

void TouchInput::Apply(const input::PointerEvent& event) {
  switch (event.kind) {
    case input::PointerEvent::Down:
      FingerDown(event);
      break;
    case input::PointerEvent::Move:
      if (Finger* finger = FindFinger(event.fingerId)) MoveFinger(*finger, event.screen);
      break;
    case input::PointerEvent::Up:
      if (Finger* finger = FindFinger(event.fingerId)) FingerUp(*finger, event.screen);
      break;
    case input::PointerEvent::Wheel:
      Wheel(event);
      break;
  }
}

void TouchInput::FingerDown(const input::PointerEvent& event) {
  if (FindFinger(event.fingerId)) return;
  auto finger = std::make_unique<Finger>();
  finger->_index = event.fingerId;
  finger->_screenPosition = event.screen;
  finger->_lastScreenPosition = event.screen;
  finger->_startScreenPosition = event.screen;
  finger->_startedOverGui = IsOverGui(event.screen);
  finger->_isDown = true;
  Finger& added = *finger;
  _fingers.push_back(std::move(finger));
  OnFingerDown.Raise(added);
}

void TouchInput::MoveFinger(Finger& finger, Vector2 screen) {
  finger._screenPosition = screen;
  if (Vector2::Distance(screen, finger._startScreenPosition) > Finger::kTapPixels) finger._dragged = true;
}

void TouchInput::FingerUp(Finger& finger, Vector2 screen) {
  // The lift position counts as a move, so a finger that jumps further than kTapPixels in its up
  // event is a drag, not a tap.
  MoveFinger(finger, screen);
  finger._isDown = false;
  // Age grows only at the start of Update, so a down and an up applied in the same frame leave it
  // at 0 and can still make a tap.
  finger._tap = finger._age <= Finger::kTapSeconds && !finger._dragged;
  // Out of the list before the handlers run, so they never see it among the live fingers; freed
  // when they are done.
  auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.get() == &finger; });
  std::unique_ptr<Finger> owned = std::move(*it);
  _fingers.erase(it);
  OnFingerUp.Raise(*owned);
  if (owned->_tap) OnFingerTap.Raise(*owned);
}

void TouchInput::Wheel(const input::PointerEvent& event) {
  if (event.wheel == 0.0f || IsOverGui(event.screen)) return;
  // Steps multiply, so equal turns cancel: 2 gives 1.1 * 1.1 = 1.21, and a following -2 brings it
  // back to 1.
  _wheelScale *= std::pow(1.0f + kWheelPinchStep, event.wheel);
  _wheelCenter = event.screen;
  _hasWheel = true;
}

// Averages position and travel over the steady fingers that began off the UI, then takes the pinch
// from the two that went down first. A lifted finger is no longer found, so its last movement adds
// nothing. With no finger left the pan is zero and only the wheel can scale.
void TouchInput::MeasureFrame(const std::vector<int>& steadyFingers) {
  std::vector<const Finger*> level;
  for (const int index : steadyFingers) {
    const Finger* finger = FindFinger(index);
    if (finger && !finger->_startedOverGui) level.push_back(finger);
  }

  float fingerScale = 1.0f;
  _screenDelta = Vector2::Zero();
  _screenCenter = _hasWheel ? _wheelCenter : Vector2::Zero();
  if (!level.empty()) {
    Vector2 center, delta;
    for (const Finger* finger : level) {
      center += finger->_screenPosition;
      delta += finger->ScreenDelta();
    }
    const float count = static_cast<float>(level.size());
    _screenDelta = delta / count;
    if (!_hasWheel) _screenCenter = center / count;
  }
  if (level.size() >= 2) {
    const float before = Vector2::Distance(level[0]->_lastScreenPosition, level[1]->_lastScreenPosition);
    const float now = Vector2::Distance(level[0]->_screenPosition, level[1]->_screenPosition);
    // Fingers going from 200 to 250 pixels apart give 1.25. The lower bound also keeps the
    // division away from zero; below it the finger scale stays 1.
    if (before >= kMinimumPinchSpan && now >= kMinimumPinchSpan) fingerScale = now / before;
    if (!_hasWheel) _screenCenter = (level[0]->_screenPosition + level[1]->_screenPosition) * 0.5f;
  }
  // Both sources combine: 1.25 from the fingers and 1.1 from the wheel give 1.375.
  _pinchScale = fingerScale * _wheelScale;
}

// Without a GuiSystem no point counts as over the UI.
bool TouchInput::IsOverGui(Vector2 screen) {
  const gui::GuiSystem* gui = gui::GuiSystem::TryCurrent();
  return gui && gui->Raycast(screen) != nullptr;
}

}  // namespace platform::touch
