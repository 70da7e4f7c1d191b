#pragma once
// IConsentSettings: what the settings dialog's consent-settings button needs of the consent layer.
// The consent layer binds it; without a binding the button never shows.
//
//   if (consent->IsCMPActive()) ...             // consent given through the form, status granted
//   c = consent->OnConsentRequestComplete.Subscribe(...);
//   consent->IsGranted() ? consent->ReRequestCMP() : consent->RequestConsent();
#include "platform/base/event.h"

namespace game {

class IConsentSettings {
 public:
  virtual ~IConsentSettings() = default;
  // The player consented through the consent form and its status is granted.
  virtual bool IsCMPActive() const = 0;
  virtual bool IsGranted() const = 0;
  virtual void ReRequestCMP() = 0;
  virtual void RequestConsent() = 0;

  // Raised when a request or re-request has ended, whatever its answer.
  platform::Event<> OnConsentRequestComplete;
};

}  // namespace game
