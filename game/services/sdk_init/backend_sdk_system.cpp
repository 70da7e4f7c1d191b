/*
 * Checks the SDK's dependencies and, once they are available, turns on fatal reporting of uncaught
 * exceptions and notifies subscribers. One flag is set while a check runs, the other after a
 * success. A failed check leaves both false, so a later Initialize starts a new check.
 */
#include "game/services/sdk_init/backend_sdk_system.h"

#include <algorithm>
#include <string>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

using platform::sdk::DependencyStatus;

BackendSdkSystem::BackendSdkSystem(std::shared_ptr<platform::sdk::BackendSdk> sdk)
    : _sdk(ClassExtensions::ThrowIfNull(sdk)) {}

void BackendSdkSystem::Initialize() {
  if (_isResolving || _isInitialized) return;
  _isResolving = true;
  platform::Log::Info("[BackendSdkSystem] Start resolving dependencies");
  _sdk->CheckAndFixDependenciesAsync(platform::BindWeak(this, &BackendSdkSystem::OnDependenciesChecked));
}

void BackendSdkSystem::OnDependenciesChecked(DependencyStatus status) {
  _isResolving = false;
  const char* statusName = platform::sdk::DependencyStatusName(status);
  if (status != DependencyStatus::Available) {
    platform::Log::Error(platform::Format(
        "[BackendSdkSystem] Could not resolve all SDK dependencies: {0}. The SDK is not safe to use.", statusName));
    return;
  }
  platform::Log::Info(platform::Format("[BackendSdkSystem] Dependencies resolved successfully: {0}", statusName));
  _sdk->SetReportUncaughtExceptionsAsFatal(true);
  _sdk->GetInstallationIdAsync([](const std::string& id) {
    // The installation id names this player's install: the log keeps only its last four characters.
    const size_t shown = std::min<size_t>(4, id.size());
    // For 22 characters this logs 18 stars and the last four. The min keeps the subtraction from
    // wrapping on an id shorter than four, which gets no stars.
    platform::Log::Info("[BackendSdkSystem] Instance ID: " + std::string(id.size() - shown, '*') + id.substr(id.size() - shown));
  });
  // Set before the event, so a handler that reads IsInitialized sees true. The installation id is
  // not waited for.
  _isInitialized = true;
  OnInitialized.Raise();
}

}  // namespace game
