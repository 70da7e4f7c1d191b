/*
 * Keeps work back until an adapter has started, then releases it. InvokeAfterInitialization either
 * runs an action or queues it, depending on the flag that SetIsInitialized changes.
 */
#include "game/services/sdk_init/base_sdk_initialize_adapter.h"

#include <exception>

#include "game/core/class_extensions.h"
#include "game/services/sdk_init/sdk_integrator_constants.h"

namespace game {

BaseSDKInitializeAdapter::BaseSDKInitializeAdapter(std::shared_ptr<ILogService> logService)
    : _logService(ClassExtensions::ThrowIfNull(logService)) {}

void BaseSDKInitializeAdapter::InvokeAfterInitialization(std::function<void()> action) {
  // An empty function would throw when called, so it is dropped here.
  if (!action) return;
  if (_isInitialized) {
    action();
    return;
  }
  _onInitAction.push_back(std::move(action));
}

void BaseSDKInitializeAdapter::SetIsInitialized(bool value) {
  // The flag changes before the queue is run, so actions see the adapter as started. Passing false
  // only lowers the flag; queued actions stay queued.
  _isInitialized = value;
  if (!value) return;
  // Moved out first: an action may queue another, which then runs at once instead of growing this list.
  auto waiting = std::move(_onInitAction);
  _onInitAction.clear();
  for (auto& action : waiting) {
    try {
      action();
    } catch (const std::exception& e) {
      LogError(std::string("A waiting action failed: ") + e.what());
    }
  }
  Log("Adapter initialized");
}

// AdapterLogTag is pure virtual in this class, so logging must not be done from its constructor.
void BaseSDKInitializeAdapter::Log(std::string_view message) {
  _logService->Log(message, SDKIntegratorConstants::SERVICE_LOG_TAG, AdapterLogTag());
}

void BaseSDKInitializeAdapter::LogError(std::string_view message) {
  _logService->Log(message, LogType::Error, SDKIntegratorConstants::SERVICE_LOG_TAG, AdapterLogTag());
}

}  // namespace game
