/*
 * Splits a piece of work into a start and a wait: Invoke calls the factory and keeps the handler
 * it returns, and WaitUntilDoneAsync polls that handler first and the allow flag second. Invoke
 * has to come first, since the wait throws without a handler.
 */
#include "game/core/transitions/transition.h"

#include "game/core/class_extensions.h"
#include "platform/async/frame.h"
#include "platform/async/wait_until.h"
#include "platform/base/exceptions.h"

namespace game {

Transition::Transition(ProgressFactory progressHandler, bool isAllowed)
    : _progressHandler(std::move(progressHandler)), _isAllowed(isAllowed) {
  ClassExtensions::ThrowIfNull(_progressHandler);
}

void Transition::Invoke() {
  // A factory that throws or returns null leaves _progress empty, so this check refuses a second
  // call only after a successful one.
  if (_progress) throw platform::InvalidOperationException("[Transition] The transition was already invoked.");
  _progress = _progressHandler();
  if (!_progress) throw platform::InvalidOperationException("[Transition] The work returned no progress handler.");
}

platform::async::Task<void> Transition::WaitUntilDoneAsync(platform::async::CancellationToken token) {
  if (!_progress) throw platform::InvalidOperationException("[Transition] Waiting on a transition never invoked.");
  auto progress = _progress;
  auto workDone = [progress] { return progress->IsDone(); };
  co_await platform::async::WaitUntil(workDone, token);
  onProgressCompleted.Raise();
  // Polled only while this coroutine waits, and its caller holds the transition until it ends.
  auto allowed = [this] { return _isAllowed; };
  co_await platform::async::WaitUntil(allowed, token);
}

}  // namespace game
