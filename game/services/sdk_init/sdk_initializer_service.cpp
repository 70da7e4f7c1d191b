/*
 * Keeps the start-up adapters in a list keyed by concrete type, filled once in the constructor and
 * not changed afterwards. The constructor and the typed lookup of the interface both go through
 * FindAdapter, one to refuse duplicates and the other to fetch an adapter. Starting walks the same
 * list in order, and readiness combines a flag set by that walk with what each adapter reports.
 */
#include "game/services/sdk_init/sdk_initializer_service.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "game/core/class_extensions.h"
#include "game/services/sdk_init/base_sdk_initialize_adapter.h"
#include "game/services/sdk_init/sdk_integrator_constants.h"
#include "platform/base/exceptions.h"

namespace game {

namespace {
// Turns a type into a readable name for messages, falling back to the raw name when demangling
// fails. The demangler allocates its result with malloc, so it is released with free after the
// copy; freeing null is harmless.
std::string TypeName(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : type.name();
  std::free(name);
  return text;
}
}  // namespace

SDKInitializerService::SDKInitializerService(std::vector<std::shared_ptr<ISDKInitializeAdapter>> adapters,
                                             std::shared_ptr<ILogService> logService)
    : _logService(ClassExtensions::ThrowIfNull(logService)) {
  for (auto& adapter : adapters) {
    ClassExtensions::ThrowIfNull(adapter);
    // typeid on the dereferenced pointer gives the dynamic type, so adapters are told apart by
    // their concrete class. The null check must come first, and the type must be taken before the
    // pointer is moved into the list.
    const std::type_index type(typeid(*adapter));
    if (FindAdapter(type)) {
      throw platform::ArgumentException("An item with the same key has already been added. Key: " + TypeName(type));
    }
    _adapters.emplace_back(type, std::move(adapter));
  }
}

void SDKInitializerService::InitializeAdapters() {
  // Set before the loop, so an adapter that throws does not undo it; IsInitialized then stays
  // false only until that adapter reports itself started.
  _initializeCalled = true;
  _logService->Log("Initialize adapters", SDKIntegratorConstants::SERVICE_LOG_TAG);
  for (const auto& [type, adapter] : _adapters) {
    try {
      adapter->Initialize();
    } catch (const std::exception& e) {
      const auto* base = dynamic_cast<const BaseSDKInitializeAdapter*>(adapter.get());
      const std::string tag = base ? base->AdapterLogTag() : TypeName(type);
      _logService->Log(std::string("Initialize failed: ") + e.what(), LogType::Error,
                       SDKIntegratorConstants::SERVICE_LOG_TAG, tag);
    }
  }
}

// With no adapters all_of is true, so the flag alone decides: false before InitializeAdapters,
// true after it.
bool SDKInitializerService::IsInitialized() const {
  return _initializeCalled && std::all_of(_adapters.begin(), _adapters.end(),
                                          [](const auto& entry) { return entry.second->IsInitialized(); });
}

std::shared_ptr<ISDKInitializeAdapter> SDKInitializerService::FindAdapter(std::type_index type) const {
  for (const auto& [key, adapter] : _adapters) {
    if (key == type) return adapter;
  }
  return nullptr;
}

}  // namespace game
