#pragma once
#include "platform/di/container.h"

namespace game {

// The store link. Installs after the internet-status installer, whose profile it reads.
class RateUsServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
