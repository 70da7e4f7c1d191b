#pragma once
// Combines the game's GDPR layer with the consent-management platform (CMP). In the full mode, from
// CMP_Enable_Date on, the CMP's form is asked for after a network check; in the GDPR-only mode (the
// only one the game requests in) the GDPR layer alone decides.
//
//   co_await consent->RequestConsent();   // GDPR dialog when needed, then the CMP step
//   co_await consent->ReRequestCMP();     // the privacy-options form; throws when no form is required
//
// Every request ends by raising OnConsentRequestComplete(HasUserConsent()), except a ReRequestCMP that
// throws "[ConsentService] CMP window not required.". CMP errors are kept in RequestError with the
// reason RequestError. Main thread only.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "game/services/consent/i_cmp_service.h"
#include "game/services/consent/i_gdpr_provider.h"
#include "game/services/consent/network_status_provider.h"
#include "platform/sdk/consent_management_sdk.h"

namespace game {

class ConsentService final : public IConsentService, public std::enable_shared_from_this<ConsentService> {
 public:
  // The day from which the CMP is consulted at all, local time.
  static std::chrono::system_clock::time_point CMP_Enable_Date();

  ConsentService(std::shared_ptr<IGDPRProvider> gdprProvider, std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp,
                 std::shared_ptr<INetworkStatusProvider> networkStatusProvider);

  GDPRStatus GdprStatus() const override;
  CMPStatus CmpStatus() const override;
  bool IsCMPEnabled() const;
  bool HasUserConsent() const override;
  std::optional<CMPRequestError> RequestError() const override { return _requestError; }
  ConsentResultReason ResultReason() const override { return _consentResultReason; }
  ConsentServiceMode Mode() const { return _mode; }
  void SetMode(ConsentServiceMode mode) override { _mode = mode; }
  void SetTagForUnderAgeOfConsent(bool tag) override { _tagForUnderAgeOfConsent = tag; }
  platform::async::Task<void> RequestConsent() override;
  platform::async::Task<void> ReRequestCMP() override;

  // Tests set the local clock the CMP date is compared with.
  void SetClockForTests(std::function<std::chrono::system_clock::time_point()> now) { _now = std::move(now); }

 private:
  void GDPRConfirmHandler();
  platform::async::Task<void> CmpStep();
  platform::async::Task<void> RequestCMP();
  void ConsentInfoUpdatedHandler(const std::optional<platform::sdk::ConsentFormError>& error);
  void ConsentFormClosed(const std::optional<platform::sdk::ConsentFormError>& error);
  platform::async::Task<void> WaitForComplete();
  void Complete();

  std::shared_ptr<IGDPRProvider> _gdprProvider;
  std::shared_ptr<platform::sdk::ConsentManagementSdk> _cmp;
  std::shared_ptr<INetworkStatusProvider> _networkStatusProvider;
  ConsentServiceMode _mode = ConsentServiceMode::Full;
  bool _tagForUnderAgeOfConsent = false;
  bool _requestInProgress = false;
  ConsentResultReason _consentResultReason = ConsentResultReason::DoNotRequested;
  std::optional<CMPRequestError> _requestError;
  std::function<std::chrono::system_clock::time_point()> _now = [] { return std::chrono::system_clock::now(); };
};

class CMPService final : public ICMPService {
 public:
  CMPService(std::shared_ptr<IGDPRProvider> provider, std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp,
             std::shared_ptr<INetworkStatusProvider> networkStatusProvider);

  IConsentService& Consent() override { return *_consent; }
  ConsentService& ConsentImpl() { return *_consent; }
  ConsentServiceMode Mode() const override { return ConsentServiceMode::GDPROnly; }
  platform::async::Task<void> RequestConsent() override;
  platform::async::Task<void> ReRequestCMP() override;

 private:
  std::shared_ptr<IGDPRProvider> _gdprProvider;
  std::shared_ptr<ConsentService> _consent;
};

}  // namespace game
