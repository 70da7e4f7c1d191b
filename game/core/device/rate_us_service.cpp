#include "game/core/device/rate_us_service.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/app/open_url.h"

namespace game {

RateUsService::RateUsService(std::shared_ptr<RateUsSettings> settings, std::shared_ptr<NetworkProfile> profile)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _profile(ClassExtensions::ThrowIfNull(profile)) {}

void RateUsService::GotoStore() {
  // Both the profile and the link are read at each call, so GotoStore follows the current values
  // of the shared objects.
  if (_profile->offline) {
    platform::Log::Info("[RateUsService] Offline profile, the store link is not opened: " + _settings->AndroidStoreURL);
    return;
  }
  platform::app::OpenURL(_settings->AndroidStoreURL);
}

}  // namespace game
