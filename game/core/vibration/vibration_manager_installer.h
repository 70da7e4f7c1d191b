#pragma once
// Binds VibrationManager, made on first use; it needs IVibrationService (VibrationServiceInstaller)
// and the storage facade GamePlayDataService.
#include "game/core/vibration/vibration_manager.h"
#include "platform/di/container.h"

namespace game {

class VibrationManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override { container.Bind<VibrationManager>().AsSingle(); }
};

}  // namespace game
