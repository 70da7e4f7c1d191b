#pragma once
// Simulated consent-management platform: the status the game reads before it asks for consent.
// Scriptable initial status; answers to requests come on the next frame. Every call is recorded in
// its call log.
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentFormError {
  int code = 0;
  std::string message;
};

class ConsentManagementSdk {
 public:
  using Callback = std::function<void(std::optional<ConsentFormError>)>;

  ConsentStatus GetConsentStatus() const { return _status; }
  const SdkCallLog& CallLog() const { return _calls; }
  void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Callback callback);
  // The simulated form closes at once and grants consent when it was required.
  void LoadAndShowConsentFormIfRequired(Callback callback);
  // The privacy-options form: closes at once, the status unchanged.
  void ShowPrivacyOptionsForm(Callback callback);

  // Test and settings hooks.
  void ScriptStatus(ConsentStatus status) { _status = status; }
  void ScriptUpdateError(std::optional<ConsentFormError> error) { _updateError = std::move(error); }
  // Both forms close with this error (and change nothing).
  void ScriptFormError(std::optional<ConsentFormError> error) { _formError = std::move(error); }

 private:
  ConsentStatus _status = ConsentStatus::NotRequired;
  std::optional<ConsentFormError> _updateError;
  std::optional<ConsentFormError> _formError;
  SdkCallLog _calls;
};

}  // namespace platform::sdk
