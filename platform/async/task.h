#pragma once
// Task<T>: a C++20 coroutine on the main thread that STARTS AT ONCE.
//
// Unlike lazy tasks, which wait to be awaited before running, calling a function that returns
// Task<T> runs its body right there, inside the call, up to its first suspension (an await that is
// not ready). What follows runs when that await is resumed: by the Runtime's frame phases, by
// another task completing, or synchronously from CancellationTokenSource::Cancel().
//
//   Task<int> CountDown(CancellationToken token) {
//     for (int i = 3; i > 0; --i) co_await Delay(1.0, TimeKind::Scaled, token);
//     co_return 42;
//   }
//   Task<void> Play() {
//     int n = co_await CountDown(QuitToken());   // resumes inline when CountDown ends; rethrows
//     ...
//   }
//   Play().Forget();                             // started already; run it unobserved
//
// Lifetime:
// - A Task is a move-only handle to the outcome. Dropping it does NOT cancel the coroutine: the
//   coroutine goes on detached and frees its frame when it ends. An exception escaping a detached
//   or forgotten task is logged as "[Task] Unobserved exception: <what>"; a cancellation
//   (OperationCanceledException) ends it quietly. To stop work, cancel its token.
// - A dropped Task whose outcome was already known logs nothing: its owner had the chance to look.
// - Destroying the Runtime destroys every frame still suspended in it without resuming it.
// - Parameters are copied into the frame, but references and a lambda's captures are not: a
//   lambda coroutine's captures die with the lambda, often before the coroutine resumes. Pass
//   what the coroutine needs as by-value parameters.
//
// Re-entrancy: `co_await task` resumes the awaiter inline, at the moment the task completes, from
// whatever code completed it. One coroutine at a time may await a given task.
//
// Compiler trap (g++ 12): a lambda written inside a co_await expression has its captures destroyed
// twice, so a captured shared_ptr loses a reference and its object dies early. Name the lambda first:
//   auto loaded = [operation] { return operation->IsDone(); };
//   co_await WaitUntil(loaded, token);
// Lambdas that capture only references or trivial values are unaffected.
//
// UNSUPPORTED: awaiting or completing tasks off the main thread (use RunOnWorker and Post).
// UNSUPPORTED: destroying the Runtime from inside one of its coroutines.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/detail/frame_registry.h"
#include "platform/async/detail/task_state.h"
#include "platform/base/exceptions.h"

namespace platform::async {

template <typename T>
class Task;

namespace detail {

// The final suspension hands the outcome on and frees the frame, so no frame outlives its
// coroutine and nobody has to own one.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
    std::shared_ptr<TaskStateBase> state = frame.promise().SharedState();
    frame.destroy();
    state->Complete();
  }
  void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase : public FrameNode {
 public:
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { _state->SetError(std::current_exception()); }
  std::shared_ptr<TaskStateBase> SharedState() const { return _state; }

 protected:
  std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <typename U>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) {
    this->_state->SetValue(std::forward<U>(value));
  }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() const noexcept {}
};

template <typename T, bool Move>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;
  // A frame destroyed while waiting must never be resumed by the task's completion.
  ~TaskAwaiter() {
    if (_waiting) _state->ClearContinuation(_waiting);
  }

  bool await_ready() const {
    if (!_state) throw InvalidOperationException("[Task] co_await on an empty Task (default-made or moved from).");
    if (_state->HasContinuation()) {
      throw InvalidOperationException("[Task] This task is already awaited by another coroutine; one awaiter at a time.");
    }
    return _state->IsCompleted();
  }
  void await_suspend(std::coroutine_handle<> waiting) {
    _waiting = waiting;
    _state->SetContinuation(waiting);
  }
  decltype(auto) await_resume() {
    _waiting = nullptr;
    _state->RethrowIfFailed();
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (Move) {
      return T(std::move(_state->Value()));
    } else {
      return static_cast<T&>(_state->Value());
    }
  }

 private:
  std::shared_ptr<TaskState<T>> _state;
  std::coroutine_handle<> _waiting;
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {
    if (_state) _state->AddHandle();
  }
  Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      _state = std::exchange(other._state, nullptr);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  // A finished task with a value. Handy for an interface whose implementation has nothing to wait for.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetValue(std::move(value));
    state->Complete();
    return Task(std::move(state));
  }
  static Task Completed()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->Complete();
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr error) {
    if (!error) throw ArgumentNullException("error");
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetError(std::move(error));
    state->Complete();
    return Task(std::move(state));
  }

  bool IsValid() const { return _state != nullptr; }
  // Finished in any way: with a value, an exception or a cancellation.
  bool IsCompleted() const { return _state && _state->IsCompleted(); }
  // Finished with an exception other than a cancellation.
  bool IsFaulted() const { return _state && _state->IsFaulted(); }
  bool IsCanceled() const { return _state && _state->IsCanceled(); }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted() && !IsCanceled(); }

  // The value of a finished task; rethrows its exception. Throws InvalidOperationException before then.
  std::add_lvalue_reference_t<T> Result() {
    if (!_state) throw InvalidOperationException("[Task] Result() of an empty Task (default-made or moved from).");
    _state->ThrowIfNotCompleted("Result()");
    _state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return _state->Value();
  }

  // Let the task run unobserved. Its escaping exception, now or later, is logged at error level.
  void Forget() {
    if (auto state = std::exchange(_state, nullptr)) state->Forget();
  }

  detail::TaskAwaiter<T, false> operator co_await() & { return detail::TaskAwaiter<T, false>(_state); }
  detail::TaskAwaiter<T, true> operator co_await() && { return detail::TaskAwaiter<T, true>(_state); }

 private:
  void Release() {
    if (auto state = std::exchange(_state, nullptr)) state->ReleaseHandle();
  }

  std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
  this->AttachToCurrentRuntime(std::coroutine_handle<TaskPromise>::from_promise(*this));
  return Task<T>(this->_state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
  this->AttachToCurrentRuntime(std::coroutine_handle<TaskPromise>::from_promise(*this));
  return Task<void>(this->_state);
}

}  // namespace detail

}  // namespace platform::async
