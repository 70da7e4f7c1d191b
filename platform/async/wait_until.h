#pragma once
// Waiting for a condition on the frame loop.
//
//   co_await WaitUntil([&] { return view->IsShown(); }, token);
//   co_await WaitWhile([&] { return loader.IsLoading(); });
//
// - The predicate is asked at once: already true, the task completes without suspending.
//   Otherwise it is asked once per frame, in the Update phase, and the await resumes there on the
//   first frame it holds.
// - A predicate that throws ends the wait: its exception comes out of the co_await.
// - A cancelled token (before or during the wait) makes the co_await throw OperationCanceledException;
//   a token cancelled before the call wins over a predicate that is already true.
// - The predicate is kept in the task's frame; what it captures by reference must outlive the wait.
// - A null predicate throws ArgumentNullException from the call.
#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::async {

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace platform::async
