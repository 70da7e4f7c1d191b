#pragma once
// Binds VibrationService under IVibrationService, made at container build, over the haptics library.
// A platform::haptics::Haptics bound before this installer runs (a test's) is kept; otherwise one is
// bound as a single, so a debug view or a test may read what was played.
//
//   container.Install<VibrationServiceInstaller>();
//   container.Install<VibrationManagerInstaller>();
#include "platform/di/container.h"

namespace game {

class VibrationServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
