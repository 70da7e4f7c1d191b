#pragma once
// SVGManagerInstaller: binds the one SVGManager of the process (the project installer runs it).
#include "game/level/svg/svg_manager.h"
#include "platform/di/container.h"
#include "platform/di/installer.h"

namespace game {

class SVGManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override { container.Bind<SVGManager>().AsSingle(); }
};

}  // namespace game
