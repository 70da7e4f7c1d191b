#pragma once
// The host of the game's frame-loop routines. It lives for the whole process, across the switch to
// the scene "Game", so routines it hosts survive the scene switch; they end with the quit token.
#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/runtime.h"
#include "platform/async/task.h"

namespace game {

class AsyncManager final {
 public:
  AsyncManager();
  ~AsyncManager();

  // Starts a routine bound to this host and to the quit token. Errors other than cancellation are
  // logged at error level.
  void StartRoutine(std::function<platform::async::Task<void>(platform::async::CancellationToken)> routine);

  platform::async::CancellationToken Token() const { return _routines.Token(); }

 private:
  platform::async::CancellationTokenSource _routines;
};

}  // namespace game
