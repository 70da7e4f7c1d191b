#pragma once
// Combines the game's GDPR layer with the consent-management platform (CMP). The game requests in
// the GDPR-only mode, so at start the CMP is only read, never asked.
#include <chrono>
#include <memory>
#include <optional>

#include "game/services/consent/i_cmp_service.h"
#include "game/services/consent/i_gdpr_provider.h"
#include "platform/sdk/consent_management_sdk.h"

namespace game {

enum class ConsentResultReason : uint8_t {
  DoNotRequested = 0,
  UserAcceptWithoutCMPRequired = 1,
  UserAcceptWithCMP = 2,
  UserAcceptPreviously = 3,
  NoInternetConnection = 4,
  RequestError = 5,
};

enum class GDPRStatus { Unknown = 0, Accepted = 1 };
enum class CMPStatus { Unknown = 0, NotRequired = 1, Required = 2, Granted = 3 };

class ConsentService final : public IConsentService, public std::enable_shared_from_this<ConsentService> {
 public:
  // The day from which the CMP is consulted at all, local time.
  static std::chrono::system_clock::time_point CMP_Enable_Date();

  ConsentService(std::shared_ptr<IGDPRProvider> gdprProvider, std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp);

  GDPRStatus GdprStatus() const;
  CMPStatus CmpStatus() const;
  bool IsCMPEnabled() const;
  bool HasUserConsent() const override;
  std::optional<CMPRequestError> RequestError() const override { return _requestError; }
  ConsentResultReason ResultReason() const { return _consentResultReason; }
  ConsentServiceMode Mode() const { return _mode; }
  void SetMode(ConsentServiceMode mode) override { _mode = mode; }
  void SetTagForUnderAgeOfConsent(bool tag) { _tagForUnderAgeOfConsent = tag; }
  platform::async::Task<void> RequestConsent() override;

  // Tests set the local clock the CMP date is compared with.
  void SetClockForTests(std::function<std::chrono::system_clock::time_point()> now) { _now = std::move(now); }

 private:
  void GDPRConfirmHandler();
  void CmpStep();
  void Complete();

  std::shared_ptr<IGDPRProvider> _gdprProvider;
  std::shared_ptr<platform::sdk::ConsentManagementSdk> _cmp;
  ConsentServiceMode _mode = ConsentServiceMode::Full;
  bool _tagForUnderAgeOfConsent = false;
  ConsentResultReason _consentResultReason = ConsentResultReason::DoNotRequested;
  std::optional<CMPRequestError> _requestError;
  std::function<std::chrono::system_clock::time_point()> _now = [] { return std::chrono::system_clock::now(); };
};

class CMPService final : public ICMPService {
 public:
  CMPService(std::shared_ptr<IGDPRProvider> provider, std::shared_ptr<platform::sdk::ConsentManagementSdk> cmp);

  IConsentService& Consent() override { return *_consent; }
  ConsentService& ConsentImpl() { return *_consent; }
  ConsentServiceMode Mode() const override { return ConsentServiceMode::GDPROnly; }
  platform::async::Task<void> RequestConsent() override;

 private:
  std::shared_ptr<IGDPRProvider> _gdprProvider;
  std::shared_ptr<ConsentService> _consent;
};

}  // namespace game
