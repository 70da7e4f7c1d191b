#pragma once
// How a simulated SDK answers: never inside the call that asked, always from the main-thread queue of
// the next frame (frame step 2), as a real SDK's callbacks are marshalled back to the main thread.
//
//   PostToMainThread(BindWeak(this, [cb = std::move(cb)](BackendSdk& sdk) { cb(...); }));
//
// The posted work may run after its SDK is gone (it never does in the app, whose SDKs outlive the loop,
// but a test may end first): bind it weakly (bind_weak.h), never to a raw `this`.
#include <functional>

namespace platform::sdk {

// Throws InvalidOperationException when no async runtime exists: an SDK answer would be lost.
void PostToMainThread(std::function<void()> work);

}  // namespace platform::sdk
