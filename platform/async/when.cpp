/*
 * Decides how finished tasks settle a combined one: WhenAny takes the first to arrive, while
 * WhenAll counts arrivals down and remembers which exception to report.
 */
#include "platform/async/when.h"

#include <string>

#include "platform/async/detail/task_state.h"

namespace platform::async {

namespace detail {

void RequireValidTask(bool valid, const char* caller, size_t index) {
  if (!valid) {
    throw ArgumentException(std::string("[Task] ") + caller + " got an empty Task (default-made or moved from) at index " +
                            std::to_string(index) + ".");
  }
}

void AnyState::Finish(size_t index, std::exception_ptr error) {
  if (_source.IsCompleted()) {
    // A loser's fault has nobody left to see it.
    LogUnobserved(std::move(error));
    return;
  }
  if (error) {
    _source.SetException(std::move(error));
  } else {
    _source.SetResult(index);
  }
}

bool AllOutcome::Arrive(std::exception_ptr error) {
  if (error) {
    if (IsCancellation(error)) {
      // Kept apart from _fault so that a real fault wins in Failure() even when a cancellation
      // arrived first; later cancellations are dropped.
      if (!_cancel) _cancel = std::move(error);
    } else if (!_fault) {
      _fault = std::move(error);
    } else {
      LogUnobserved(std::move(error));
    }
  }
  // An empty vector arrives once with the count at 0; decrementing would wrap the size_t and
  // WhenAll would never complete.
  if (_remaining > 0) --_remaining;
  return _remaining == 0;
}

}  // namespace detail

Task<size_t> WhenAny(std::vector<Task<void>> tasks) { return detail::WhenAnyVector(std::move(tasks)); }

Task<void> WhenAll(std::vector<Task<void>> tasks) { return detail::WhenAllVector(std::move(tasks)); }

}  // namespace platform::async
