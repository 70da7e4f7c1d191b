/*
 * Binds a single BackendSdkSystem; constructing it only stores the SDK, so Initialize must still
 * be called.
 */
#include "game/services/sdk_init/backend_sdk_system_installer.h"

#include "game/services/sdk_init/backend_sdk_system.h"
#include "platform/di/container.h"

namespace game {

void BackendSdkSystemInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<BackendSdkSystem>().AsSingle().NonLazy();
}

}  // namespace game
