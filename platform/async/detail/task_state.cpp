/*
 * Settles who hears of a task's failure. SetError stores and classifies the exception, then
 * Complete makes the outcome final and either resumes the awaiter, which rethrows it, or logs it
 * when no handle is left. Forget covers the other order, where the fault is known before the
 * handle goes.
 */
#include "platform/async/detail/task_state.h"

#include <string>

#include "platform/app/log.h"

namespace platform::async::detail {

void LogUnobserved(std::exception_ptr error) noexcept {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    // A cancelled loop is the normal way for work bound to a token to end.
  } catch (const std::exception& e) {
    Log::Error(std::string("[Task] Unobserved exception: ") + e.what());
  } catch (...) {
    Log::Error("[Task] Unobserved exception: unknown exception");
  }
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void TaskStateBase::Forget() {
  ReleaseHandle();
  if (_completed && _handles == 0 && _error) LogUnobserved(_error);
}

void TaskStateBase::SetError(std::exception_ptr error) {
  _error = std::move(error);
  _canceled = IsCancellation(_error);
}

void TaskStateBase::ThrowIfNotCompleted(const char* what) const {
  if (!_completed) {
    throw InvalidOperationException(std::string("[Task] ") + what +
                                    " was read before the task completed; co_await it or check IsCompleted() first.");
  }
}

void TaskStateBase::Complete() noexcept {
  _completed = true;
  // Cleared before resuming, because a task that still has a continuation refuses another
  // co_await.
  std::coroutine_handle<> continuation = std::exchange(_continuation, nullptr);
  if (continuation) {
    // During Runtime teardown the awaiting frame is about to be destroyed, not resumed.
    if (!IsResumeBlocked()) continuation.resume();
    return;
  }
  // FromException completes its state before any Task holds it; _handedOut keeps that zero handle
  // count from passing for a dropped task.
  if (_error && _handedOut && _handles == 0) LogUnobserved(_error);
}

}  // namespace platform::async::detail
