#pragma once
// GDPRService: the terms and privacy links of GDPRSettings, opened through the application's link
// call (which refuses anything that is not a plain link). The offline profile opens nothing and logs.
#include <memory>

#include "game/core/device/network_profile.h"
#include "game/services/consent/gdpr_settings.h"
#include "game/services/consent/i_gdpr_service.h"
#include "platform/di/deps.h"

namespace game {

class GDPRService final : public IGDPRService {
 public:
  using Inject = platform::di::Deps<GDPRSettings, NetworkProfile>;
  // ArgumentNullException naming the missing settings or profile.
  GDPRService(std::shared_ptr<GDPRSettings> settings, std::shared_ptr<NetworkProfile> profile);

  void OpenTermsOfService() override;
  void OpenPrivacyPolicy() override;

 private:
  void Open(const std::string& link) const;

  std::shared_ptr<GDPRSettings> _settings;
  std::shared_ptr<NetworkProfile> _profile;
};

}  // namespace game
