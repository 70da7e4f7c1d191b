/*
 * Delivers queued pointer events in order, offering each to the interceptor before the listeners.
 */
#include "platform/input/input_queue.h"

#include "platform/app/engine.h"
#include "platform/base/bind_weak.h"

namespace platform::input {

const char* PointerKindName(PointerEvent::Kind kind) {
  switch (kind) {
    case PointerEvent::Down: return "Down";
    case PointerEvent::Move: return "Move";
    case PointerEvent::Up: return "Up";
    case PointerEvent::Wheel: return "Wheel";
  }
  return "?";
}

InputQueue::InputQueue(app::Engine& engine) : _engine(&engine) {
  _handler = engine.AddPhaseHandler(app::FramePhase::Events, BindWeak(this, &InputQueue::Dispatch));
}

InputQueue::~InputQueue() {
  // A queue made without an engine has no handler, and an engine that is no longer current is left
  // alone.
  if (_handler && app::Engine::Current() == _engine) _engine->RemovePhaseHandler(*_handler);
}

void InputQueue::Dispatch() {
  Ref<InputQueue> self(this);
  while (!_pending.empty()) {
    const PointerEvent event = _pending.front();
    // Removed before delivery, so a listener that calls Dispatch itself goes on with the next
    // event instead of repeating this one.
    _pending.pop_front();
    if (_interceptor && _interceptor(event)) continue;
    OnPointer.Raise(event);
    if (!self) return;  // a listener destroyed the queue
  }
}

}  // namespace platform::input
