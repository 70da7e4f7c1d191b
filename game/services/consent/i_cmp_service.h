/*
 * Interfaces for asking the player for consent: ICMPService exposes an IConsentService and the
 * mode it works in. A request is an awaitable task, and its outcome is read from the consent
 * service through the completion event, HasUserConsent and RequestError.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/base/event.h"

namespace game {

enum class ConsentServiceMode : uint8_t { Full = 0, GDPROnly = 1 };

struct CMPRequestError {
  int InternalCode = 0;
  std::string Message;
};

class IConsentService {
 public:
  virtual ~IConsentService() = default;
  platform::Event<bool> OnConsentRequestComplete;  // has consent
  virtual bool HasUserConsent() const = 0;
  // Optional, so that no error stays distinct from an error whose InternalCode is 0.
  virtual std::optional<CMPRequestError> RequestError() const = 0;
  virtual void SetMode(ConsentServiceMode mode) = 0;
  virtual platform::async::Task<void> RequestConsent() = 0;
};

// The consent gate's entry point: the game always requests in the GDPR-only mode.
class ICMPService {
 public:
  virtual ~ICMPService() = default;
  virtual IConsentService& Consent() = 0;
  virtual ConsentServiceMode Mode() const = 0;
  virtual platform::async::Task<void> RequestConsent() = 0;
};

}  // namespace game
