/*
 * Decides whether the player has consented, and runs the requests that obtain it. RequestConsent
 * goes through the GDPR layer first and then CmpStep, which either finishes at once or enters
 * RequestCMP. The SDK answers through callbacks that set the result reason and clear
 * _requestInProgress, while the requesting coroutine polls that flag and then calls Complete.
 * CMPService wraps one ConsentService and puts it in the GDPR-only mode before each request.
 */
#include "game/services/consent/consent_service.h"

#include <ctime>

#include "game/core/class_extensions.h"
#include "platform/async/frame.h"
#include "platform/base/exceptions.h"

namespace game {

using platform::async::Task;
using platform::sdk::ConsentStatus;

std::chrono::system_clock::time_point ConsentService::CMP_Enable_Date() {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so month 0 is January, while days count from
  // 1.
  local.tm_year = 2024 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 16;
  // A negative value lets mktime work out whether daylight saving applies.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

ConsentService::ConsentService(std::shared_ptr<IGDPRProvider> gdprProvider,
                               std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp,
                               std::shared_ptr<INetworkStatusProvider> networkStatusProvider)
    : _gdprProvider(std::move(gdprProvider)), _cmp(std::move(cmp)), _networkStatusProvider(std::move(networkStatusProvider)) {
  // The checks read the members because the parameters have already been moved from.
  if (!_gdprProvider) throw platform::ArgumentNullException("gdprProvider");
  if (!_networkStatusProvider) throw platform::ArgumentNullException("networkStatusProvider");
  ClassExtensions::ThrowIfNull(_cmp);
}

GDPRStatus ConsentService::GdprStatus() const {
  return _gdprProvider->HasUserConsent() ? GDPRStatus::Accepted : GDPRStatus::Unknown;
}

CMPStatus ConsentService::CmpStatus() const {
  switch (_cmp->GetConsentStatus()) {
    // An SDK status that is still unknown is reported as Required; CMPStatus::Unknown is left for
    // values outside the four cases.
    case ConsentStatus::Unknown: return CMPStatus::Required;
    case ConsentStatus::NotRequired: return CMPStatus::NotRequired;
    case ConsentStatus::Required: return CMPStatus::Required;
    case ConsentStatus::Obtained: return CMPStatus::Granted;
  }
  return CMPStatus::Unknown;
}

bool ConsentService::IsCMPEnabled() const { return _mode == ConsentServiceMode::Full && _now() >= CMP_Enable_Date(); }

bool ConsentService::HasUserConsent() const {
  if (GdprStatus() != GDPRStatus::Accepted) return false;
  // The CMP answer counts unless the last check ended NotConnected. With GDPR accepted, the CMP
  // enabled and its status Required, a connection status of Unknown gives false, but NotConnected
  // gives true.
  if (IsCMPEnabled() && _networkStatusProvider->ConnectionStatus() != InternetConnectionStatus::NotConnected) {
    const auto status = _cmp->GetConsentStatus();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
  }
  return true;
}

Task<void> ConsentService::RequestConsent() {
  if (GdprStatus() != GDPRStatus::Accepted) {
    // The provider may hold this callback for as long as the dialog is open, so it gets a weak
    // pointer that does not keep the service alive.
    std::weak_ptr<ConsentService> weak = weak_from_this();
    _gdprProvider->HandleGdpr([weak] {
      if (auto self = weak.lock()) self->GDPRConfirmHandler();
    });
    // This task is complete before the player answers; the outcome arrives later through
    // OnConsentRequestComplete.
    return Task<void>::Completed();
  }
  return CmpStep();
}

// The dialog's callback cannot await, so the CMP step runs on as a detached task.
void ConsentService::GDPRConfirmHandler() { CmpStep().Forget(); }

Task<void> ConsentService::CmpStep() {
  // Keeps the service alive across the awaits. shared_from_this throws unless a shared_ptr owns
  // the object.
  auto self = shared_from_this();
  // Only NotRequired skips the request; a status of Obtained still goes through RequestCMP.
  if (IsCMPEnabled() && _cmp->GetConsentStatus() != ConsentStatus::NotRequired) {
    co_await RequestCMP();
    co_return;
  }
  _consentResultReason =
      IsCMPEnabled() ? ConsentResultReason::UserAcceptWithoutCMPRequired : ConsentResultReason::UserAcceptPreviously;
  Complete();
}

Task<void> ConsentService::RequestCMP() {
  auto self = shared_from_this();
  if (co_await _networkStatusProvider->CheckConnection() != InternetConnectionStatus::Connected) {
    _consentResultReason = ConsentResultReason::NoInternetConnection;
    Complete();
    co_return;
  }
  // Raised before the SDK call, so that a callback run inside the call can clear it. Set
  // afterwards, it would stay true and the wait would not end.
  _requestInProgress = true;
  std::weak_ptr<ConsentService> weak = weak_from_this();
  _cmp->RequestConsentInfoUpdate(_tagForUnderAgeOfConsent, [weak](std::optional<platform::sdk::ConsentFormError> error) {
    if (auto service = weak.lock()) service->ConsentInfoUpdatedHandler(error);
  });
  co_await WaitForComplete();
  Complete();
}

void ConsentService::ConsentInfoUpdatedHandler(const std::optional<platform::sdk::ConsentFormError>& error) {
  if (error) {
    _requestError = CMPRequestError{error->code, error->message};
    _consentResultReason = ConsentResultReason::RequestError;
    // No form follows a failed update, so the wait ends here. On success the flag stays up until
    // ConsentFormClosed.
    _requestInProgress = false;
    return;
  }
  std::weak_ptr<ConsentService> weak = weak_from_this();
  _cmp->LoadAndShowConsentFormIfRequired([weak](std::optional<platform::sdk::ConsentFormError> formError) {
    if (auto service = weak.lock()) service->ConsentFormClosed(formError);
  });
}

// Shared by the first request and the privacy-options form. Success is assumed first and
// overwritten when the form reports an error.
void ConsentService::ConsentFormClosed(const std::optional<platform::sdk::ConsentFormError>& error) {
  _consentResultReason = ConsentResultReason::UserAcceptWithCMP;
  if (error) {
    _requestError = CMPRequestError{error->code, error->message};
    _consentResultReason = ConsentResultReason::RequestError;
  }
  _requestInProgress = false;
}

// Checks the flag once per frame, and returns without waiting if the callback has already run.
Task<void> ConsentService::WaitForComplete() {
  auto self = shared_from_this();
  while (_requestInProgress) co_await platform::async::NextLateUpdate();
}

Task<void> ConsentService::ReRequestCMP() {
  auto self = shared_from_this();
  if (co_await _networkStatusProvider->CheckConnection() != InternetConnectionStatus::Connected) {
    _consentResultReason = ConsentResultReason::NoInternetConnection;
    Complete();
    co_return;
  }
  // Tested after the network check, so without a connection the caller gets NoInternetConnection
  // instead of this exception. Nothing is in progress yet when it throws.
  if (_cmp->GetConsentStatus() == ConsentStatus::NotRequired) {
    throw platform::InvalidOperationException("[ConsentService] CMP window not required.");
  }
  _requestInProgress = true;
  std::weak_ptr<ConsentService> weak = weak_from_this();
  _cmp->ShowPrivacyOptionsForm([weak](std::optional<platform::sdk::ConsentFormError> error) {
    if (auto service = weak.lock()) service->ConsentFormClosed(error);
  });
  co_await WaitForComplete();
  Complete();
}

// Listeners may read ResultReason while the event is raised, so callers set the reason first.
void ConsentService::Complete() { OnConsentRequestComplete.Raise(HasUserConsent()); }

CMPService::CMPService(std::shared_ptr<IGDPRProvider> provider, std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp,
                       std::shared_ptr<INetworkStatusProvider> networkStatusProvider)
    : _gdprProvider(std::move(provider)) {
  if (!_gdprProvider) throw platform::ArgumentNullException("provider");
  // The provider is copied and stays shared with this class; the other two arguments are checked
  // for null by the ConsentService constructor.
  _consent = std::make_shared<ConsentService>(_gdprProvider, std::move(cmp), std::move(networkStatusProvider));
}

Task<void> CMPService::RequestConsent() {
  // Set on each request, which undoes a mode set through Consent(). It makes IsCMPEnabled false,
  // so CmpStep completes without a network check.
  _consent->SetMode(ConsentServiceMode::GDPROnly);
  co_await _consent->RequestConsent();
}

Task<void> CMPService::ReRequestCMP() {
  // The form is still shown in this mode; only the reported result changes, as HasUserConsent then
  // looks at the GDPR flag alone.
  _consent->SetMode(ConsentServiceMode::GDPROnly);
  co_await _consent->ReRequestCMP();
}

}  // namespace game
