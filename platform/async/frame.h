#pragma once
// Waiting for the frame loop.
//
//   co_await NextFrame(token);        // resumes in the Update phase of the next frame
//   co_await NextLateUpdate(token);   // resumes in the next LateUpdate phase to run
//
// NextFrame always skips to the following frame, wherever in a frame it is awaited (even in the
// MainThreadQueue phase, before this frame's Update). NextLateUpdate awaited before this frame's
// LateUpdate (in Update, say) resumes later in the same frame, after components and tweens; awaited
// during LateUpdate it resumes in the next frame's.
//
// A cancelled token (before or during the wait) makes the co_await throw OperationCanceledException.
// Both need a Runtime; without one the call throws InvalidOperationException.
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::async {

Task<void> NextFrame(CancellationToken token = {});
Task<void> NextLateUpdate(CancellationToken token = {});

}  // namespace platform::async
