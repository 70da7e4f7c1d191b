#include "platform/sdk/consent_management_sdk.h"

#include "platform/async/runtime.h"

namespace platform::sdk {

void ConsentManagementSdk::RequestConsentInfoUpdate(bool, Callback callback) {
  auto error = _updateError;
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

void ConsentManagementSdk::LoadAndShowConsentFormIfRequired(Callback callback) {
  auto error = _formError;
  if (!error && (_status == ConsentStatus::Required || _status == ConsentStatus::Unknown)) {
    _status = ConsentStatus::Obtained;
  }
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

void ConsentManagementSdk::ShowPrivacyOptionsForm(Callback callback) {
  auto error = _formError;
  platform::async::Runtime::Current()->Post([callback = std::move(callback), error] {
    if (callback) callback(error);
  });
}

}  // namespace platform::sdk
