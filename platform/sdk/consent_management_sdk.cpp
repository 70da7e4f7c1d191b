/*
 * Keeps one scripted consent status and answers each request by posting its callback to the async
 * runtime with the error scripted at that moment. The posted work holds its own callback and
 * error, never the SDK. An empty callback is skipped.
 */
#include "platform/sdk/consent_management_sdk.h"

#include "platform/async/runtime.h"

namespace platform::sdk {

void ConsentManagementSdk::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Callback callback) {
  _calls.Record("RequestConsentInfoUpdate", tagForUnderAgeOfConsent ? "True" : "False");
  auto error = _updateError;
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

void ConsentManagementSdk::LoadAndShowConsentFormIfRequired(Callback callback) {
  _calls.Record("LoadAndShowConsentFormIfRequired");
  auto error = _formError;
  // The status changes before the callback is posted: Required reads as Obtained once the call
  // returns, while NotRequired stays.
  if (!error && (_status == ConsentStatus::Required || _status == ConsentStatus::Unknown)) {
    _status = ConsentStatus::Obtained;
  }
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

void ConsentManagementSdk::ShowPrivacyOptionsForm(Callback callback) {
  _calls.Record("ShowPrivacyOptionsForm");
  auto error = _formError;
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

}  // namespace platform::sdk
