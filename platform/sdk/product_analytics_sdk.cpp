/*
 * Turns reports into lines of the shared analytics file. Every call is recorded, but only
 * Initialize opens the way for ReportEvent. SendEventsBuffer has no buffer of its own to empty: it
 * syncs the file.
 */
#include "platform/sdk/product_analytics_sdk.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::sdk {

ProductAnalyticsSdk::ProductAnalyticsSdk(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {
  // Tested once here, so the other methods can use the file without a test.
  if (!_file) throw ArgumentNullException("file");
}

void ProductAnalyticsSdk::Configure(ProductAnalyticsConfig config) {
  _config = std::move(config);
  // Built from the stored copy, because the parameter has just been moved from. The api key
  // appears as the hidden marker.
  _calls.Record("Configure",
                Format("apiKey={0} sessionTimeout={1} exceptionsReporting={2} locationTracking={3} logs={4} "
                       "handleFirstActivationAsUpdate={5} statisticsSending={6}",
                       SdkCallLog::kHidden, _config.sessionTimeoutSeconds, _config.exceptionsReporting,
                       _config.locationTracking, _config.logs, _config.handleFirstActivationAsUpdate,
                       _config.statisticsSending));
}

void ProductAnalyticsSdk::Initialize() {
  _calls.Record("Initialize");
  // A repeated call is recorded but changes nothing more.
  if (_initialized) return;
  _initialized = true;
  platform::Log::Info("[ProductAnalyticsSdk] Initialized");
}

void ProductAnalyticsSdk::SetUserProfileId(const std::string& id) {
  _calls.Record("SetUserProfileId", id);
  _userProfileId = id;
}

void ProductAnalyticsSdk::ResumeSession() { _calls.Record("ResumeSession"); }

void ProductAnalyticsSdk::ReportEvent(const std::string& name, const EventParameters& parameters) {
  _calls.Record("ReportEvent", name);
  // A dropped report is still in the call log, so a test can tell it from one never made.
  if (!_initialized) {
    platform::Log::Warning("[ProductAnalyticsSdk] ReportEvent '" + name + "' before Initialize: the event is dropped");
    return;
  }
  _file->Append(kSdkName, name, AnalyticsFile::ParametersJson(parameters));
}

void ProductAnalyticsSdk::SendEventsBuffer() {
  _calls.Record("SendEventsBuffer");
  _file->Sync();
}

}  // namespace platform::sdk
