#include "game/economy/ads/ads_installer.h"

#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/interstitial_service.h"
#include "platform/di/container.h"

namespace game {

void AdsInstaller::InstallBindings(platform::di::Container& container) {
  AdSystemInstaller::InstallBindings(container);
  container.Bind<AdsManager>().AsSingle().NonLazy();
  container.Bind<InterstitialService>().AsSingle();
  container.Bind<AdsConditionService>().AsSingle();
}

}  // namespace game
