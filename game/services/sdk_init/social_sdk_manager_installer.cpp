/*
 * Registers one shared manager, built eagerly, so its constructor runs even if nothing ever asks
 * for it.
 */
#include "game/services/sdk_init/social_sdk_manager_installer.h"

#include "game/services/sdk_init/social_sdk_manager.h"
#include "platform/di/container.h"

namespace game {

void SocialSdkManagerInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<SocialSdkManager>().AsSingle().NonLazy();
}

}  // namespace game
