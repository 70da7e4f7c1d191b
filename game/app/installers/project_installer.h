#pragma once
#include "platform/di/container.h"

namespace game {

// The project-wide services, in the order start-up needs them. The consent row builds the GDPR
// provider through the container while installing, which already loads the saved document and makes
// the analytics service: the UI and core installers therefore run before this one.
class ProjectInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
