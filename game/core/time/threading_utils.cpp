/*
 * Keeps the main thread's id in a function-local static; until MainThreadInitialize has run it is
 * the empty id, so IsMainThread is false on every thread.
 */
#include "game/core/time/threading_utils.h"

#include "platform/async/runtime.h"

namespace game {

std::thread::id& ThreadingUtils::MainThread() {
  static std::thread::id id;
  return id;
}

void ThreadingUtils::MainThreadInitialize() { MainThread() = std::this_thread::get_id(); }

bool ThreadingUtils::IsMainThread() { return MainThread() == std::this_thread::get_id(); }

platform::async::CancellationToken ThreadingUtils::QuitToken() { return platform::async::QuitToken(); }

}  // namespace game
