#include "game/services/consent/consent_service.h"

#include <ctime>

#include "game/core/class_extensions.h"

namespace game {

std::chrono::system_clock::time_point ConsentService::CMP_Enable_Date() {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 16;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

ConsentService::ConsentService(std::shared_ptr<IGDPRProvider> gdprProvider,
                               std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp)
    : _gdprProvider(std::move(gdprProvider)), _cmp(std::move(cmp)) {
  ClassExtensions::ThrowIfNull(_gdprProvider);
  ClassExtensions::ThrowIfNull(_cmp);
}

GDPRStatus ConsentService::GdprStatus() const {
  return _gdprProvider->HasUserConsent() ? GDPRStatus::Accepted : GDPRStatus::Unknown;
}

CMPStatus ConsentService::CmpStatus() const {
  using platform::sdk::ConsentStatus;
  switch (_cmp->GetConsentStatus()) {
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
  if (!IsCMPEnabled()) return true;
  const auto status = _cmp->GetConsentStatus();
  return status == platform::sdk::ConsentStatus::NotRequired || status == platform::sdk::ConsentStatus::Obtained;
}

platform::async::Task<void> ConsentService::RequestConsent() {
  if (GdprStatus() != GDPRStatus::Accepted) {
    std::weak_ptr<ConsentService> weak = weak_from_this();
    _gdprProvider->HandleGdpr([weak] {
      if (auto self = weak.lock()) self->GDPRConfirmHandler();
    });
    co_return;
  }
  CmpStep();
}

void ConsentService::GDPRConfirmHandler() { CmpStep(); }

void ConsentService::CmpStep() {
  // FIXME: the CMP form request (network check, information update, form) is not wired yet; the game
  // only requests in the GDPR-only mode, where the CMP is never enabled.
  if (IsCMPEnabled() && _cmp->GetConsentStatus() == platform::sdk::ConsentStatus::NotRequired) {
    _consentResultReason = ConsentResultReason::UserAcceptWithoutCMPRequired;
  } else if (!IsCMPEnabled()) {
    _consentResultReason = ConsentResultReason::UserAcceptPreviously;
  }
  Complete();
}

void ConsentService::Complete() { OnConsentRequestComplete.Raise(HasUserConsent()); }

CMPService::CMPService(std::shared_ptr<IGDPRProvider> provider,
                       std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp)
    : _gdprProvider(std::move(provider)) {
  ClassExtensions::ThrowIfNull(_gdprProvider);
  _consent = std::make_shared<ConsentService>(_gdprProvider, std::move(cmp));
}

platform::async::Task<void> CMPService::RequestConsent() {
  _consent->SetMode(ConsentServiceMode::GDPROnly);
  co_await _consent->RequestConsent();
}

}  // namespace game
