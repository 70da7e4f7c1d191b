#pragma once
// Binds the input blocker: its template (built from content/settings/blocking.json), only into
// BlockingService, and BlockingService itself, made at container build, so the blocker copy exists,
// switched off, from then on.
#include "platform/di/container.h"

namespace game {

class BlockingServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
