/*
 * Registers the ad settings, the three placements and the ad system in one container, so AdSystem
 * and the classes that inject a placement directly work with the same objects.
 */
#include "game/economy/ads/ad_system_installer.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/mediation_banner.h"
#include "game/economy/ads/mediation_interstitial.h"
#include "game/economy/ads/mediation_rewarded.h"

namespace game {

void AdSystemInstaller::InstallBindings(platform::di::Container& container) {
  // Given settings are copied into a new shared object, and the catalogue is then not consulted at
  // all.
  container.Bind<AdSettings>().FromInstance(_settings ? std::make_shared<AdSettings>(*_settings)
                                                      : SettingsOf<AdSettings>(container));
  container.BindInterfacesTo<MediationBanner, AdBanner>().AsSingle();
  container.BindInterfacesTo<MediationInterstitial, AdInterstitial>().AsSingle();
  container.BindInterfacesTo<MediationRewarded, AdRewarded>().AsSingle();
  container.BindInterfacesAndSelfTo<AdSystem, IAdShowState>().AsSingle().NonLazy();
}

}  // namespace game
