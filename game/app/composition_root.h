#pragma once
// The one place that lists the installers, in the order the game's start-up requires. A change of
// order is a design change: the consent row of the project installer resolves the view-model,
// storage and analytics services while it installs, so everything they need is bound before it.
#include <memory>

#include "game/core/platform_services.h"
#include "platform/di/container.h"

namespace game {

class CompositionRoot {
 public:
  static void Install(platform::di::Container& container, const PlatformServices& services);
};

}  // namespace game
