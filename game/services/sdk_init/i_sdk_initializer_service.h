#pragma once
// ISDKInitializerService: starts the outside SDKs' start-up adapters (product analytics, then attribution,
// in binding order) and finds one by its concrete type.
//
//   std::shared_ptr<ProductAnalyticsSDKInitializeAdapter> adapter;
//   if (sdkInitializer->TryGetAdapter(adapter)) adapter->InvokeAfterInitialization(...);
#include <memory>
#include <typeindex>

#include "game/services/sdk_init/i_sdk_initialize_adapter.h"

namespace game {

class ISDKInitializerService {
 public:
  virtual ~ISDKInitializerService() = default;
  virtual void InitializeAdapters() = 0;
  // True once InitializeAdapters ran and every adapter reports itself started.
  virtual bool IsInitialized() const = 0;

  // The adapter registered under exactly type T (not a base or a derived type).
  template <typename T>
  bool TryGetAdapter(std::shared_ptr<T>& adapter) const {
    adapter = std::dynamic_pointer_cast<T>(FindAdapter(std::type_index(typeid(T))));
    return adapter != nullptr;
  }

 protected:
  virtual std::shared_ptr<ISDKInitializeAdapter> FindAdapter(std::type_index type) const = 0;
};

}  // namespace game
