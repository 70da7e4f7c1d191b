#pragma once
// Runtime: the task scheduler of one Engine. The app makes one right after the Engine (test
// fixtures do the same) and destroys it before the Engine.
//
//   platform::app::Engine engine(std::make_shared<ManualClock>(), {});
//   platform::async::Runtime runtime(engine);
//   Loop().Forget();                       // awaits below are driven by engine.RunFrame()
//   runtime.Post([] { ... });              // from any thread: runs in the next MainThreadQueue phase
//
// Phases it drives (see engine.h):
// - MainThreadQueue: work from Post(). Work posted while the queue runs waits for the next frame,
//   so a handler that posts again cannot starve the frame. A posted function that throws is
//   logged and the rest still run.
// - Update: NextFrame, Delay and WaitUntil awaits, in the order they began waiting.
// - LateUpdate: NextLateUpdate awaits.
//
// Quit: the process-wide QuitToken() is cancelled when the Engine raises OnQuit (Shutdown, or the
// end of Run). A Runtime made after a quit starts with a fresh, uncancelled quit token.
//
// Lifetime: destroying the Runtime destroys every coroutine frame still alive in it, without
// resuming it (locals are destroyed, the code after the await never runs), and drops pending posts.
// Work a worker finishes afterwards is dropped. Only one Runtime may exist at a time.
//
// Everything is main-thread only except Post().
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#include "platform/app/engine.h"
#include "platform/async/cancellation.h"
#include "platform/async/detail/frame_registry.h"
#include "platform/async/detail/phase_waiter.h"
#include "platform/async/detail/post_channel.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace platform::async {

class Runtime : public Trackable {
 public:
  explicit Runtime(platform::app::Engine& engine);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  void Post(std::function<void()> work);  // thread-safe
  void DropPendingPosts();
  // Coroutine frames alive in this Runtime: running, suspended, or detached and still waiting.
  size_t LiveTaskCount() const { return _frames.Count(); }
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

  // Used by the awaitables of this folder.
  detail::WaitList& UpdateWaiters() { return _update; }
  detail::WaitList& LateUpdateWaiters() { return _lateUpdate; }
  detail::FrameRegistry& Frames() { return _frames; }
  const std::shared_ptr<detail::PostChannel>& Channel() const { return _channel; }

 private:
  void RunPosted();

  platform::app::Engine& _engine;
  std::thread::id _mainThread;
  std::shared_ptr<detail::PostChannel> _channel;
  std::vector<std::function<void()>> _running;  // the batch of posts being run this frame
  size_t _runningIndex = 0;
  detail::FrameRegistry _frames;
  detail::WaitList _update;
  detail::WaitList _lateUpdate;
  std::vector<int> _phaseHandlers;
  ScopedConnection _quitConnection;
};

// The process-wide quit token: cancelled once, when the Engine raises OnQuit.
CancellationToken QuitToken();

namespace detail {
// The current Runtime, or InvalidOperationException naming the awaitable that needed one.
Runtime& RequireRuntime(const char* caller);
}  // namespace detail

}  // namespace platform::async
