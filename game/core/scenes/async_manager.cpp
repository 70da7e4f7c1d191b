/*
 * Ties routines to one cancellation source that is linked to the quit token and is also cancelled
 * when the host is destroyed.
 */
#include "game/core/scenes/async_manager.h"

namespace game {

AsyncManager::AsyncManager()
    : _routines(platform::async::CancellationTokenSource::CreateLinked({platform::async::QuitToken()})) {}

AsyncManager::~AsyncManager() { _routines.Cancel(); }

void AsyncManager::StartRoutine(
    std::function<platform::async::Task<void>(platform::async::CancellationToken)> routine) {
  // The callable is a parameter and dies when this returns, while the task may still be suspended.
  // Pass a plain lambda that calls a coroutine with its data as arguments; a lambda that is itself
  // a coroutine would lose its captures.
  routine(_routines.Token()).Forget();
}

}  // namespace game
