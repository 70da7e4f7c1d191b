#pragma once
// Binds StarsManager as a single instance. The project installer runs it, so the stars can be added
// by the level services and the finish dialog alike.
#include "game/level/progression/stars_manager.h"
#include "platform/di/container.h"

namespace game {

class StarsManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override { container.Bind<StarsManager>().AsSingle(); }
};

}  // namespace game
