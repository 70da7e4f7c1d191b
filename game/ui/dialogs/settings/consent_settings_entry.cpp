/*
 * Adapts the consent service to what the settings dialog asks for: state queries read the service
 * on each call, and its completion event is passed on as the entry's own. The two requests are
 * started and not awaited, so a caller learns of the end through OnConsentRequestComplete.
 */
#include "game/ui/dialogs/settings/consent_settings_entry.h"

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

ConsentSettingsEntry::ConsentSettingsEntry(std::shared_ptr<ICMPService> cmpService)
    : _cmpService(ClassExtensions::ThrowIfNull(cmpService)) {
  // The bool result is dropped; listeners query the state again instead. Keeping the connection in
  // a member ties the subscription to the entry's lifetime.
  _completed = _cmpService->Consent().OnConsentRequestComplete.Subscribe(
      platform::BindWeak(this, [](ConsentSettingsEntry& entry, bool) { entry.OnConsentRequestComplete.Raise(); }));
}

// Stricter than IsGranted: a granted status alone isn't enough, the consent must also have come
// through the form.
bool ConsentSettingsEntry::IsCMPActive() const {
  IConsentService& consent = _cmpService->Consent();
  return consent.HasUserConsent() && consent.ResultReason() == ConsentResultReason::UserAcceptWithCMP &&
         consent.CmpStatus() == CMPStatus::Granted;
}

bool ConsentSettingsEntry::IsGranted() const { return _cmpService->Consent().CmpStatus() == CMPStatus::Granted; }

void ConsentSettingsEntry::ReRequestCMP() { _cmpService->ReRequestCMP().Forget(); }

void ConsentSettingsEntry::RequestConsent() { _cmpService->RequestConsent().Forget(); }

}  // namespace game
