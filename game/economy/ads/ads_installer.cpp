/*
 * Registers the ad settings, the ad system and the two interstitial services; only AdSystem is
 * marked NonLazy, because its constructor is what starts the SDK.
 */
#include "game/economy/ads/ads_installer.h"

#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/interstitial_service.h"
#include "platform/di/container.h"

namespace game {

AdsInstaller::AdsInstaller(AdSettings settings) : _settings(std::move(settings)) {}

void AdsInstaller::InstallBindings(platform::di::Container& container) {
  // Binds a copy, so the installer's own settings stay separate from the shared instance.
  container.Bind<AdSettings>().FromInstance(std::make_shared<AdSettings>(_settings));
  container.BindInterfacesAndSelfTo<AdSystem, IAdShowState>().AsSingle().NonLazy();
  container.Bind<InterstitialService>().AsSingle();
  container.Bind<AdsConditionService>().AsSingle();
}

}  // namespace game
