/*
 * Checks and logs each request at once, then posts its callback to the main-thread queue through a
 * weak binding to the SDK. The crash-reporting switch has no answer and only stores its value.
 */
#include "platform/sdk/backend_sdk.h"

#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/sdk/main_thread.h"

namespace platform::sdk {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "UnavailableOther";
}

BackendSdk::BackendSdk(std::string installationId) : _installationId(std::move(installationId)) {}

void BackendSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  if (!onDone) throw ArgumentNullException("onDone");
  // Logged after the null check, so a call that throws leaves no entry.
  _calls.Record("CheckAndFixDependenciesAsync");
  // The status is read now: a script changed after the call does not change this answer.
  PostToMainThread(
      BindWeak(this, [status = _script.dependencyStatus, cb = std::move(onDone)](BackendSdk&) { cb(status); }));
}

void BackendSdk::SetReportUncaughtExceptionsAsFatal(bool value) {
  _calls.Record("SetReportUncaughtExceptionsAsFatal", ToInvariantString(value));
  _reportUncaughtExceptionsAsFatal = value;
}

void BackendSdk::GetInstallationIdAsync(std::function<void(std::string)> onDone) {
  if (!onDone) throw ArgumentNullException("onDone");
  _calls.Record("GetInstallationIdAsync");
  // The id is read from the SDK when the posted work runs; only the callback is captured.
  PostToMainThread(BindWeak(this, [cb = std::move(onDone)](BackendSdk& sdk) { cb(sdk._installationId); }));
}

}  // namespace platform::sdk
