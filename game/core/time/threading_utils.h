#pragma once
// The main thread and the process-wide quit token that ends every endless loop and pending
// delayed call when the application quits.
#include <thread>

#include "platform/async/cancellation.h"

namespace game {

class ThreadingUtils {
 public:
  // Called once by the engine's pre-scene hook: records the main thread. The quit token itself is
  // tied to the engine's quit notification by the task runtime.
  static void MainThreadInitialize();
  static bool IsMainThread();
  static platform::async::CancellationToken QuitToken();

 private:
  static std::thread::id& MainThread();
};

}  // namespace game
