#pragma once
// TaskCompletionSource<T>: a Task completed by hand, for turning a callback API into an await.
//
//   TaskCompletionSource<bool> done;
//   _sdk->ShowAd([done](bool watched) mutable { done.SetResult(watched); });
//   bool watched = co_await done.GetTask();
//
// - A copyable handle to shared state: copies complete the same task.
// - SetResult / SetException / SetCanceled complete it once; a second completion throws
//   InvalidOperationException (the Try* forms return false instead). SetCanceled makes the await
//   throw OperationCanceledException.
// - Completing resumes the awaiting coroutine inline, inside the Set* call.
// - GetTask() may be called more than once, but only one coroutine at a time may await the task.
// - A fault set after every Task of the source was dropped is logged like a forgotten task's.
// - Main-thread only: a worker hands its outcome back through Runtime::Post.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/async/task.h"
#include "platform/base/exceptions.h"

namespace platform::async {

template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsCompleted() const { return _state->IsCompleted(); }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  void SetResult(U value) {
    if (!TrySetResult(std::move(value))) ThrowAlreadyCompleted("SetResult");
  }
  void SetResult()
    requires std::is_void_v<T>
  {
    if (!TrySetResult()) ThrowAlreadyCompleted("SetResult");
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) ThrowAlreadyCompleted("SetException");
  }
  void SetCanceled() {
    if (!TrySetCanceled()) ThrowAlreadyCompleted("SetCanceled");
  }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (_state->IsCompleted()) return false;
    // The resumed code may destroy this source (it is often a member of what it wakes).
    auto state = _state;
    state->SetValue(std::move(value));
    state->Complete();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (_state->IsCompleted()) return false;
    auto state = _state;
    state->Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (!error) throw ArgumentNullException("error");
    if (_state->IsCompleted()) return false;
    auto state = _state;
    state->SetError(std::move(error));
    state->Complete();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  [[noreturn]] static void ThrowAlreadyCompleted(const char* what) {
    throw InvalidOperationException(std::string("[TaskCompletionSource] ") + what +
                                    " was called on a source whose task has already completed.");
  }

  std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace platform::async
