#pragma once
// RateUsService: opens the store link of RateUsSettings (AndroidStoreURL, unchanged: nothing is
// appended) through platform::app::OpenURL, which never involves a shell and only logs the link in
// a headless run. Offline (NetworkProfile) the link is logged and not opened.
#include <memory>

#include "game/core/device/i_rate_us_service.h"
#include "game/core/device/network_profile.h"
#include "game/core/device/rate_us_settings.h"
#include "platform/di/container.h"

namespace game {

class RateUsService final : public IRateUsService {
 public:
  using Inject = platform::di::Deps<RateUsSettings, NetworkProfile>;
  // Missing collaborators are programming errors: ArgumentNullException naming the missing type.
  RateUsService(std::shared_ptr<RateUsSettings> settings, std::shared_ptr<NetworkProfile> profile);

  void GotoStore() override;

 private:
  std::shared_ptr<RateUsSettings> _settings;
  std::shared_ptr<NetworkProfile> _profile;
};

}  // namespace game
