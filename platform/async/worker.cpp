#include "platform/async/worker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/log.h"
#include "platform/async/runtime.h"
#include "platform/base/format.h"

namespace platform::async {

namespace {

// Shared by the pool and its threads, so a thread left running after a bounded join still has
// valid state to finish against.
struct PoolState {
  std::mutex mutex;
  std::condition_variable wake;  // work arrived, or stop
  std::condition_variable idle;  // a job finished
  std::deque<std::function<void()>> jobs;
  int busy = 0;
  int waiting = 0;
  bool stopping = false;
};

void WorkerLoop(std::shared_ptr<PoolState> state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    ++state->waiting;
    state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
    --state->waiting;
    if (state->jobs.empty()) return;  // stopping with nothing left to do
    std::function<void()> job = std::move(state->jobs.front());
    state->jobs.pop_front();
    ++state->busy;
    lock.unlock();
    try {
      job();
    } catch (...) {
      // RunOnWorker jobs catch everything themselves; anything else is a bug in this file.
      Log::Error("[Worker] A job threw past its own handler");
    }
    job = nullptr;
    lock.lock();
    --state->busy;
    state->idle.notify_all();
  }
}

class WorkerPool {
 public:
  // At process exit the log may already be gone, so this last join stays quiet.
  ~WorkerPool() { Join(2.0, false); }

  void Enqueue(std::function<void()> job) {
    std::lock_guard lock(_guard);
    if (!_state) _state = std::make_shared<PoolState>();
    std::lock_guard stateLock(_state->mutex);
    _state->jobs.push_back(std::move(job));
    if (static_cast<size_t>(_state->waiting) < _state->jobs.size() && _threads.size() < MaxThreads()) {
      _threads.emplace_back(WorkerLoop, _state);
    }
    _state->wake.notify_one();
  }

  void Join(double maxSeconds, bool logStragglers) {
    std::shared_ptr<PoolState> state;
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(_guard);
      state = std::exchange(_state, nullptr);
      threads = std::exchange(_threads, {});
    }
    if (!state) return;
    std::unique_lock lock(state->mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, maxSeconds));
    const bool done = state->idle.wait_until(lock, deadline, [&] { return state->jobs.empty() && state->busy == 0; });
    const int stragglers = state->busy;
    const size_t dropped = state->jobs.size();
    state->jobs.clear();
    state->stopping = true;
    state->wake.notify_all();
    lock.unlock();
    if (!done && logStragglers) {
      Log::Warning(Format("[Worker] {0} job(s) still running after {1} s are left to finish; {2} queued job(s) dropped",
                          stragglers, maxSeconds, dropped));
    }
    for (auto& thread : threads) {
      // Threads stuck in a job keep the shared state alive and end when the job returns.
      if (done) {
        thread.join();
      } else {
        thread.detach();
      }
    }
  }

 private:
  static size_t MaxThreads() {
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp<size_t>(hardware, 2, 4);
  }

  std::mutex _guard;
  std::shared_ptr<PoolState> _state;
  std::vector<std::thread> _threads;
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

namespace detail {

void EnqueueWork(std::function<void()> job) { Pool().Enqueue(std::move(job)); }

std::shared_ptr<PostChannel> RequireChannel(const char* caller) { return RequireRuntime(caller).Channel(); }

}  // namespace detail

void JoinWorkers(double maxSeconds) { Pool().Join(maxSeconds, true); }

}  // namespace platform::async
