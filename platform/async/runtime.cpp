#include "platform/async/runtime.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/app/log.h"
#include "platform/async/detail/task_state.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace platform::async {

namespace {

Runtime* g_current = nullptr;
bool g_tearingDown = false;

CancellationTokenSource& QuitSource() {
  static CancellationTokenSource source;
  return source;
}

}  // namespace

namespace detail {

bool IsResumeBlocked() noexcept { return g_tearingDown; }

FrameRegistry* CurrentFrameRegistry() { return g_current ? &g_current->Frames() : nullptr; }

Runtime& RequireRuntime(const char* caller) {
  if (!g_current) {
    throw InvalidOperationException(std::string("[Async] ") + caller +
                                    " needs a platform::async::Runtime; make one over the Engine first.");
  }
  return *g_current;
}

}  // namespace detail

Runtime::Runtime(platform::app::Engine& engine)
    : _engine(engine), _mainThread(std::this_thread::get_id()), _channel(std::make_shared<detail::PostChannel>()) {
  if (g_current) throw InvalidOperationException("[Runtime] Only one async Runtime may exist at a time.");
  using platform::app::FramePhase;
  _phaseHandlers.push_back(_engine.AddPhaseHandler(FramePhase::MainThreadQueue, BindWeak(this, &Runtime::RunPosted)));
  _phaseHandlers.push_back(
      _engine.AddPhaseHandler(FramePhase::Update, BindWeak(this, [](Runtime& runtime) { runtime._update.Run(); })));
  _phaseHandlers.push_back(_engine.AddPhaseHandler(
      FramePhase::LateUpdate, BindWeak(this, [](Runtime& runtime) { runtime._lateUpdate.Run(); })));
  if (QuitSource().IsCancellationRequested()) QuitSource() = CancellationTokenSource();
  _quitConnection = _engine.OnQuit.Subscribe([] { QuitSource().Cancel(); });
  g_current = this;
  if (_engine.IsShutDown()) QuitSource().Cancel();
}

Runtime::~Runtime() {
  // An Engine destroyed first has taken its handlers with it.
  if (platform::app::Engine::Current() == &_engine) {
    for (int id : _phaseHandlers) _engine.RemovePhaseHandler(id);
  }
  _quitConnection.Disconnect();
  _channel->Close();
  _running.clear();
  // Destructors of a frame's locals may cancel tokens or complete tasks; the flag stops those from
  // resuming coroutines that are about to be destroyed.
  g_tearingDown = true;
  _frames.DestroyAll();
  g_tearingDown = false;
  // Cleared only after DestroyAll, so a coroutine started by one of those destructors still links
  // itself in and is destroyed by the same loop.
  g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::Post(std::function<void()> work) {
  if (!work) throw ArgumentNullException("work");
  _channel->Post(std::move(work));
}

void Runtime::DropPendingPosts() {
  _channel->DropPending();
  // Also the rest of the batch that is running now, when called from posted work.
  if (_runningIndex < _running.size()) _running.resize(_runningIndex);
}

void Runtime::RunPosted() {
  _running = _channel->TakeAll();
  for (_runningIndex = 0; _runningIndex < _running.size();) {
    // Moved out, with the index already advanced, so DropPendingPosts can cut the batch from
    // inside the call without destroying the running function. Called from the second of five
    // posts, it shrinks the batch to two and the loop ends.
    std::function<void()> work = std::move(_running[_runningIndex++]);
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("[Runtime] Posted work threw: ") + e.what());
    } catch (...) {
      Log::Error("[Runtime] Posted work threw an unknown exception");
    }
  }
  _running.clear();
  _runningIndex = 0;
}

CancellationToken QuitToken() { return QuitSource().Token(); }

}  // namespace platform::async
