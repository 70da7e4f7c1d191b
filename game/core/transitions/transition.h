#pragma once
// One switch behind the loading screen: the work it starts (a scene load or simulated progress),
// whether it may finish, and the wait for both.
#include <functional>
#include <memory>

#include "game/core/scenes/i_progress_handler.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/event.h"

namespace game {

class Transition {
 public:
  using ProgressFactory = std::function<std::shared_ptr<IProgressHandler>()>;

  Transition(ProgressFactory progressHandler, bool isAllowed);

  // Starts the work; called once.
  void Invoke();
  // Never set back to false.
  void Allow() { _isAllowed = true; }
  bool IsAllowed() const { return _isAllowed; }
  const std::shared_ptr<IProgressHandler>& Progress() const { return _progress; }

  // Waits, one check per frame, until the work is done (raising onProgressCompleted once), then
  // until the transition is allowed.
  platform::async::Task<void> WaitUntilDoneAsync(platform::async::CancellationToken token);

  platform::Event<> onProgressCompleted;

 private:
  ProgressFactory _progressHandler;
  std::shared_ptr<IProgressHandler> _progress;
  bool _isAllowed;
};

}  // namespace game
