#pragma once
// AttributionSdk: the simulated install-attribution SDK. Sent events become lines of analytics.jsonl.
//
// Implemented:
//   [X] Init(devKey, appId), SetCustomerUserId, Start
//   [X] SendEvent: one line per event ("sdk":"attribution"), values as text
//   [X] An event before Start is dropped with a warning
//   [X] The dev key and the app id are held, never logged nor written to the call log
//
// Synchronous and main thread only.
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/analytics_file.h"
#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

class AttributionSdk {
 public:
  static constexpr const char* kSdkName = "attribution";

  explicit AttributionSdk(std::shared_ptr<AnalyticsFile> file);

  void Init(const std::string& devKey, const std::string& appId);
  void SetCustomerUserId(const std::string& id);
  void Start();
  bool IsStarted() const { return _started; }
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  const std::string& CustomerUserId() const { return _customerUserId; }
  bool HasCredentials() const { return !_devKey.empty() && !_appId.empty(); }
  const SdkCallLog& CallLog() const { return _calls; }

 private:
  std::shared_ptr<AnalyticsFile> _file;
  std::string _devKey;
  std::string _appId;
  std::string _customerUserId;
  SdkCallLog _calls;
  bool _started = false;
};

}  // namespace platform::sdk
