#pragma once
// Work off the main thread.
//
//   NtpReply reply = co_await RunOnWorker([request] { return socket.Exchange(request); });
//   ...                                   // back on the main thread here
//
// - fn runs on one of a few shared worker threads. Its value, or its exception, is handed back
//   through Runtime::Post, so the await resumes on the main thread, in the MainThreadQueue phase of a
//   frame after fn has finished.
// - fn is moved to the worker and destroyed there; it must not touch main-thread state. Capture
//   copies, not references to objects the main thread may change or free.
// - The worker cannot be interrupted. If the Runtime is destroyed first, the outcome is dropped.
// - JoinWorkers(maxSeconds), at shut-down, waits at most that long for running and queued work,
//   then drops what has not started and leaves stragglers to finish on their own. Workers start
//   again on the next RunOnWorker.
// - RunOnWorker needs a Runtime; without one the call throws InvalidOperationException.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/detail/post_channel.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace platform::async {

namespace detail {

void EnqueueWork(std::function<void()> job);
std::shared_ptr<PostChannel> RequireChannel(const char* caller);

template <typename R>
struct WorkOutcome {
  std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
  std::exception_ptr error;
};

}  // namespace detail

template <typename F>
auto RunOnWorker(F fn) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  std::shared_ptr<detail::PostChannel> channel = detail::RequireChannel("RunOnWorker");
  TaskCompletionSource<R> source;
  Task<R> task = source.GetTask();
  // std::function wants a copyable callable; the shared_ptr lets fn itself be move-only.
  auto work = std::make_shared<F>(std::move(fn));
  detail::EnqueueWork([work, source, channel]() mutable {
    auto outcome = std::make_shared<detail::WorkOutcome<R>>();
    try {
      if constexpr (std::is_void_v<R>) {
        (*work)();
        outcome->value.emplace(true);
      } else {
        outcome->value.emplace((*work)());
      }
    } catch (...) {
      outcome->error = std::current_exception();
    }
    work.reset();
    channel->Post([source, outcome]() mutable {
      if (outcome->error) {
        source.TrySetException(outcome->error);
      } else if constexpr (std::is_void_v<R>) {
        source.TrySetResult();
      } else {
        source.TrySetResult(std::move(*outcome->value));
      }
    });
  });
  return task;
}

void JoinWorkers(double maxSeconds);

}  // namespace platform::async
