#pragma once
// Binds SocialSdkManager, made at container build (it starts the social SDK in its constructor).
#include "platform/di/container.h"

namespace game {

class SocialSdkManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
