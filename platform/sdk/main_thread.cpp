/*
 * Hands work to the current async runtime, and throws in the caller when there is none, before the
 * work is queued.
 */
#include "platform/sdk/main_thread.h"

#include "platform/async/runtime.h"
#include "platform/base/exceptions.h"

namespace platform::sdk {

void PostToMainThread(std::function<void()> work) {
  auto* runtime = platform::async::Runtime::Current();
  if (!runtime) {
    throw InvalidOperationException(
        "[Sdk] No async runtime: SDK answers are delivered through the main-thread queue; make a Runtime first.");
  }
  runtime->Post(std::move(work));
}

}  // namespace platform::sdk
