#pragma once
// ISDKInitializeAdapter: starts one outside SDK and holds work that must wait for it.
//
//   adapter->InvokeAfterInitialization([] { /* report to the SDK */ });   // at once when started,
//   adapter->Initialize();                                                // else queued till now
//
// Queued actions run in the order queued, inside the call that completes the start.
#include <functional>

namespace game {

class ISDKInitializeAdapter {
 public:
  virtual ~ISDKInitializeAdapter() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void InvokeAfterInitialization(std::function<void()> action) = 0;
};

}  // namespace game
