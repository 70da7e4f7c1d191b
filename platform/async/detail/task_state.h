#pragma once
// Internal: the state a Task shares with whatever completes it (its coroutine, a
// TaskCompletionSource, a worker hand-back). Game code never names these types.
//
// Why a shared state rather than a Task that owns its coroutine frame: a Task may be dropped while
// its coroutine still runs (the coroutine then goes on detached), and a coroutine frame may be
// destroyed by the Runtime without ever finishing. Keeping the outcome in a separate, shared block
// lets each side end in any order without dangling.
//
// Everything here is main-thread only.
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/base/exceptions.h"

namespace platform::async::detail {

// Logs an exception nobody will ever see, unless it is a cancellation (those end loops quietly).
void LogUnobserved(std::exception_ptr error) noexcept;

// True for an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error) noexcept;

// True while a Runtime is being destroyed: nothing may be resumed then, only destroyed.
bool IsResumeBlocked() noexcept;

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  bool IsCompleted() const { return _completed; }
  bool IsCanceled() const { return _completed && _canceled; }
  bool IsFaulted() const { return _completed && _error && !_canceled; }
  bool HasContinuation() const { return static_cast<bool>(_continuation); }

  // Task handles that currently refer to this state. When the count falls to zero before the
  // outcome is known, the work is detached and its escaping exception is logged.
  void AddHandle() {
    ++_handles;
    _handedOut = true;
  }
  void ReleaseHandle() { --_handles; }
  // Forget: let go of a handle and report a fault that is already known and now unobservable.
  void Forget();

  void SetContinuation(std::coroutine_handle<> waiting) { _continuation = waiting; }
  // Called by an awaiter whose own frame is being destroyed before the task completed.
  void ClearContinuation(std::coroutine_handle<> waiting) {
    if (_continuation == waiting) _continuation = nullptr;
  }

  void SetError(std::exception_ptr error);
  void RethrowIfFailed() const {
    if (_error) std::rethrow_exception(_error);
  }
  void ThrowIfNotCompleted(const char* what) const;

  // Marks the outcome final and resumes the awaiting coroutine inline. The caller must hold its
  // own shared_ptr to this state across the call: the resumed code may drop every other one.
  void Complete() noexcept;

 private:
  std::exception_ptr _error;
  std::coroutine_handle<> _continuation;
  int _handles = 0;
  bool _handedOut = false;
  bool _completed = false;
  bool _canceled = false;
};

template <typename T>
class TaskState final : public TaskStateBase {
 public:
  template <typename U>
  void SetValue(U&& value) {
    _value.emplace(std::forward<U>(value));
  }
  T& Value() { return *_value; }

 private:
  std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

}  // namespace platform::async::detail
