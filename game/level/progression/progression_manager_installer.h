#pragma once
// Binds character progress and stars from content/settings/progression.json, in this order: the
// level ranges (given only to RegularLevelProgressionService), that service, the star ranges (given
// only to StarsProgressionService), that service. Both services are bound as themselves and their
// steps and made when the container is built. Without a settings catalogue (containers built by
// tests) both get the code defaults: no ranges.
#include "platform/di/container.h"

namespace game {

class ProgressionManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
