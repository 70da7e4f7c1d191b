#pragma once
// InputQueue: pointer events gathered during a frame's Events phase and handed to listeners (the
// touch layer, the UI's pointer dispatch) in the order they happened.
//
//   InputQueue queue(engine);                  // dispatches in FramePhase::Events every frame
//   auto c = queue.OnPointer.Subscribe([](const PointerEvent& e) { ... });
//   queue.Push({PointerEvent::Down, 0, {100, 200}});
//
// Producers (the window's event pump, an input script) push and then call Dispatch() themselves,
// so their events reach listeners in the same Events phase whichever handler the engine runs first;
// the queue's own per-frame dispatch delivers what anyone else pushed between frames. An event
// pushed by a listener during Dispatch is delivered in the same Dispatch, after the current ones.
// A queue made without an engine dispatches only when told to.
//
// An interceptor (one at a time: a modal layer drawn over the game, such as the simulated ad overlay)
// sees every event first; an event it takes (returns true for) reaches no listener.
//
// Lifetime: the engine must outlive the queue. Watch it with Ref<InputQueue> from callbacks.
#include <deque>
#include <functional>
#include <optional>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/input/pointer_event.h"

namespace platform::app {
class Engine;
}

namespace platform::input {

class InputQueue : public Trackable {
 public:
  InputQueue() = default;
  explicit InputQueue(app::Engine& engine);
  ~InputQueue() override;
  InputQueue(const InputQueue&) = delete;
  InputQueue& operator=(const InputQueue&) = delete;

  void Push(PointerEvent event) { _pending.push_back(event); }
  void Dispatch();
  size_t PendingCount() const { return _pending.size(); }
  void SetInterceptor(std::function<bool(const PointerEvent&)> interceptor) { _interceptor = std::move(interceptor); }
  void ClearInterceptor() { _interceptor = nullptr; }

  Event<const PointerEvent&> OnPointer;

 private:
  app::Engine* _engine = nullptr;
  std::optional<int> _handler;
  std::deque<PointerEvent> _pending;
  std::function<bool(const PointerEvent&)> _interceptor;
};

}  // namespace platform::input
