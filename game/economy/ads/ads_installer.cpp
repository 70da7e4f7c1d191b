/*
 * Wires the interstitial chain on top of the base installer's ad system: the gate gets the
 * provider, and the provider gets the breaker, the awaiter and its own settings. The conditions
 * and the default pacing rules are bound beside it for wider use.
 */
#include "game/economy/ads/ads_installer.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/economy/ads/ad_breaker.h"
#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/ads_interstitial_default_config.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/interstitial_awaiter.h"
#include "game/economy/ads/interstitial_provider.h"
#include "game/economy/ads/interstitial_service.h"
#include "platform/di/container.h"

namespace game {

void AdsInstaller::InstallBindings(platform::di::Container& container) {
  // The qualified call runs the base bindings that this override replaces; AdsManager and the
  // awaiter need the AdSystem bound there, and the provider needs AdInterstitial.
  AdSystemInstaller::InstallBindings(container);
  container.Bind<AdsManager>().AsSingle().NonLazy();
  container.Bind<AdBreaker>().AsSingle().WhenInjectedInto<InterstitialProvider>();
  container.Bind<InterstitialAwaiter>().AsSingle().WhenInjectedInto<InterstitialProvider>();
  // These settings are read here, while bindings are installed, and not when the provider is first
  // made.
  container.Bind<InterstitialProviderSettings>()
      .FromInstance(SettingsOf<InterstitialProviderSettings>(container))
      .WhenInjectedInto<InterstitialProvider>();
  container.Bind<InterstitialProvider>().AsSingle().WhenInjectedInto<InterstitialService>();
  container.Bind<AdsConditionService>().AsSingle();
  container.BindInterfacesAndSelfTo<InterstitialService, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle();
  container.BindInterfacesTo<ADSInterstitialDefaultConfig, IDefaultConfig>().FromInstance(
      SettingsOf<ADSInterstitialDefaultConfig>(container));
}

}  // namespace game
