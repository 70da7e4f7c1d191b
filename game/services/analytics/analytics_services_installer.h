#pragma once
// Binds the analytics pipeline. The adapters' binding order is the order every event reaches them:
// attribution first, then product analytics. The facade is made at container build, so the queue exists
// before any service raises its first event.
#include "platform/di/container.h"

namespace game {

class AnalyticsServicesInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
