#pragma once
#include "platform/di/container.h"

namespace game {

// Binds A/B tests: the service (its interfaces and itself; the analytics base parameters read the
// groups through IABTestsGroups), then its event sender, made at container build so it listens before
// the service can change anything. The shipped group is bound with remote configuration.
class ABTestsInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
