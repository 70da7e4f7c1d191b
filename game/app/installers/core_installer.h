#pragma once
#include "platform/di/container.h"

namespace game {

// A/B tests, network time, logging and analytics, in that order.
class CoreInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
