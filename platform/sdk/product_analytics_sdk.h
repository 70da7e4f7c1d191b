#pragma once
// ProductAnalyticsSdk: the simulated product-analytics SDK. Reports become lines of analytics.jsonl.
//
// Implemented:
//   [X] Configure, Initialize, SetUserProfileId, ResumeSession
//   [X] ReportEvent: one line per report ("sdk":"product_analytics"), parameters in order and kind
//   [X] SendEventsBuffer: the file is synced to disk
//   [X] A report before Initialize is dropped with a warning
//   [X] The api key is held, never logged nor written to the call log
//
//   sdk.Configure({.apiKey = key});
//   sdk.Initialize();
//   sdk.ReportEvent("level_start", {{"level_number", int32_t{1}}});
//
// Synchronous and main thread only: nothing here waits or calls back.
#include <memory>
#include <string>

#include "platform/sdk/analytics_file.h"
#include "platform/sdk/event_value.h"
#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

struct ProductAnalyticsConfig {
  std::string apiKey;
  int32_t sessionTimeoutSeconds = 10;
  bool exceptionsReporting = true;
  bool locationTracking = false;
  bool logs = false;
  bool handleFirstActivationAsUpdate = false;
  bool statisticsSending = true;
};

class ProductAnalyticsSdk {
 public:
  static constexpr const char* kSdkName = "product_analytics";

  explicit ProductAnalyticsSdk(std::shared_ptr<AnalyticsFile> file);

  void Configure(ProductAnalyticsConfig config);
  void Initialize();
  bool IsInitialized() const { return _initialized; }
  void SetUserProfileId(const std::string& id);
  void ResumeSession();
  void ReportEvent(const std::string& name, const EventParameters& parameters);
  void SendEventsBuffer();

  const ProductAnalyticsConfig& Config() const { return _config; }
  const std::string& UserProfileId() const { return _userProfileId; }
  const SdkCallLog& CallLog() const { return _calls; }

 private:
  std::shared_ptr<AnalyticsFile> _file;
  ProductAnalyticsConfig _config;
  std::string _userProfileId;
  SdkCallLog _calls;
  bool _initialized = false;
};

}  // namespace platform::sdk
