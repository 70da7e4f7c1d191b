#pragma once
// Binds the level system: the container template, the builders' factory, the animal kinds, the
// level manager and the level services, then the level settings and the hidden-stuff record of a
// new player (StuffFirstLaunchWriter).
#include "platform/di/container.h"

namespace game {

class LevelSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
