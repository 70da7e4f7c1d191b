/*
 * Defines the contract between the consent logic and its users: the modes, statuses and result
 * reasons, and the two service interfaces. A caller starts a request, waits for
 * OnConsentRequestComplete, and then reads the reason and any error.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/base/event.h"

namespace game {

enum class ConsentServiceMode : uint8_t { Full = 0, GDPROnly = 1 };

enum class ConsentResultReason : uint8_t {
  // The starting value, held until a request sets another reason.
  DoNotRequested = 0,
  UserAcceptWithoutCMPRequired = 1,
  UserAcceptWithCMP = 2,
  UserAcceptPreviously = 3,
  NoInternetConnection = 4,
  RequestError = 5,
};

enum class GDPRStatus { Unknown = 0, Accepted = 1 };
enum class CMPStatus { Unknown = 0, NotRequired = 1, Required = 2, Granted = 3 };

// Carries the code and message of a consent form error from the SDK.
struct CMPRequestError {
  int InternalCode = 0;
  std::string Message;
};

class IConsentService {
 public:
  virtual ~IConsentService() = default;
  platform::Event<bool> OnConsentRequestComplete;  // has consent
  virtual ConsentResultReason ResultReason() const = 0;
  virtual GDPRStatus GdprStatus() const = 0;
  virtual CMPStatus CmpStatus() const = 0;
  virtual bool HasUserConsent() const = 0;
  virtual void SetTagForUnderAgeOfConsent(bool tag) = 0;
  virtual platform::async::Task<void> RequestConsent() = 0;
  // Reopens the CMP choices (the settings dialog's consent button).
  virtual platform::async::Task<void> ReRequestCMP() = 0;
  virtual std::optional<CMPRequestError> RequestError() const = 0;
  // ConsentService reads the mode on each query, so a change also affects the next HasUserConsent,
  // not just the next request.
  virtual void SetMode(ConsentServiceMode mode) = 0;
};

// The consent gate's entry point: the game always requests in the GDPR-only mode.
class ICMPService {
 public:
  virtual ~ICMPService() = default;
  // CMPService returns a reference to an object it owns, so the reference must not outlive it.
  virtual IConsentService& Consent() = 0;
  virtual ConsentServiceMode Mode() const = 0;
  virtual platform::async::Task<void> RequestConsent() = 0;
  virtual platform::async::Task<void> ReRequestCMP() = 0;
};

}  // namespace game
