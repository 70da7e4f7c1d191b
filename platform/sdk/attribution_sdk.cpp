/*
 * Puts each call in the call log first, then keeps the state it sets. Events get through only
 * after Start; each one's values become a JSON object that goes, under this SDK's name, to the
 * shared analytics file.
 */
#include "platform/sdk/attribution_sdk.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace platform::sdk {

AttributionSdk::AttributionSdk(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {
  if (!_file) throw ArgumentNullException("file");
}

void AttributionSdk::Init(const std::string& devKey, const std::string& appId) {
  // Both arguments are logged as the hidden marker, so the entry shows the call without its
  // values.
  _calls.Record("Init", std::string(SdkCallLog::kHidden) + ", " + std::string(SdkCallLog::kHidden));
  _devKey = devKey;
  _appId = appId;
}

void AttributionSdk::SetCustomerUserId(const std::string& id) {
  _calls.Record("SetCustomerUserId", id);
  _customerUserId = id;
}

void AttributionSdk::Start() {
  _calls.Record("Start");
  if (_started) return;
  _started = true;
  platform::Log::Info("[AttributionSdk] Started");
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  _calls.Record("SendEvent", name);
  // The call is already recorded, so the log can count more events than the file holds.
  if (!_started) {
    platform::Log::Warning("[AttributionSdk] SendEvent '" + name + "' before Start: the event is dropped");
    return;
  }
  _file->Append(kSdkName, name, AnalyticsFile::StringMapJson(values));
}

}  // namespace platform::sdk
