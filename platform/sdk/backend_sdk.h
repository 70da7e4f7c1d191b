#pragma once
// BackendSdk: the simulated app back-end SDK (dependency check, crash-reporting switch, installations).
//
// Implemented:
//   [X] CheckAndFixDependenciesAsync: answers next frame, Available unless the script says otherwise
//   [X] SetReportUncaughtExceptionsAsFatal: the flag is recorded
//   [X] GetInstallationIdAsync: answers next frame with the stored installation id
//   [ ] Crash reports under crashes/ (the flag is only recorded for now)
//   [X] Remote configuration (backend_remote_config.h)
//
//   sdk.Script().dependencyStatus = DependencyStatus::UnavailableMissing;   // a test
//   sdk.CheckAndFixDependenciesAsync([](DependencyStatus s) { ... });        // runs in the next frame
//
// Answers go through the main-thread queue and are dropped if the SDK is destroyed first.
#include <functional>
#include <string>

#include "platform/base/ref.h"
#include "platform/sdk/backend_remote_config.h"
#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

enum class DependencyStatus { Available = 0, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

struct BackendSdkScript {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
};

class BackendSdk : public platform::Trackable {
 public:
  explicit BackendSdk(std::string installationId);

  BackendSdkScript& Script() { return _script; }

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
  void SetReportUncaughtExceptionsAsFatal(bool value);
  bool ReportUncaughtExceptionsAsFatal() const { return _reportUncaughtExceptionsAsFatal; }
  void GetInstallationIdAsync(std::function<void(std::string)> onDone);

  const SdkCallLog& CallLog() const { return _calls; }
  BackendRemoteConfig& RemoteConfig() { return _remoteConfig; }

 private:
  std::string _installationId;
  BackendSdkScript _script;
  SdkCallLog _calls;
  bool _reportUncaughtExceptionsAsFatal = false;
  BackendRemoteConfig _remoteConfig;
};

}  // namespace platform::sdk
