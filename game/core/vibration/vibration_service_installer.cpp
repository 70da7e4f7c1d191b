/*
 * Registers the haptics library, unless the container already has a binding for it, and then the
 * vibration service built on it.
 */
#include "game/core/vibration/vibration_service_installer.h"

#include "game/core/vibration/vibration_service.h"
#include "platform/haptics/haptics.h"

namespace game {

void VibrationServiceInstaller::InstallBindings(platform::di::Container& container) {
  if (!container.HasBinding<platform::haptics::Haptics>()) container.Bind<platform::haptics::Haptics>().AsSingle();
  container.BindInterfacesTo<VibrationService, IVibrationService>().AsSingle().NonLazy();
}

}  // namespace game
