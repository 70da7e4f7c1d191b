/*
 * Fills one dependency container with the game's bindings by running the installers one after
 * another. The platform services go in first, as they exist before the container does, and the
 * core, project and game installers close the list. Control runs straight down with a single
 * choice on the way, the network profile. Nothing is kept between calls: what the installers share
 * is the container, and the services struct supplies the arguments some of them take.
 */
#include "game/app/composition_root.h"

#include "game/core/audio/audio_manager_installer.h"
#include "game/core/audio/audio_service_installer.h"
#include "game/core/device/blocking_service_installer.h"
#include "game/core/device/ethernet_service_installer.h"
#include "game/core/device/rate_us_service_installer.h"
#include "game/app/installers/core_installer.h"
#include "game/app/installers/game_installer.h"
#include "game/app/installers/project_installer.h"
#include "game/app/installers/settings_installer.h"
#include "game/app/offers/offer_seams_installer.h"
#include "game/core/platform_services_installer.h"
#include "game/core/transitions/transition_manager_installer.h"
#include "game/economy/ads/ads_installer.h"
#include "game/economy/bonus/bonus_manager_installer.h"
#include "game/economy/boosters/booster_manager_installer.h"
#include "game/economy/lives/lives_manager_installer.h"
#include "game/economy/market/premium_market_system_installer.h"
#include "game/ui/tabs/market/market_views_installer.h"
#include "game/economy/offers/offer_manager_installer.h"
#include "game/level/boosters/booster_services_installer.h"
#include "game/level/level_system_installer.h"
#include "game/level/progression/progression_manager_installer.h"
#include "game/level/touch/touch_system_installer.h"
#include "game/level/tutorial/tutorial_service_installer.h"
#include "game/level/vfx/vsfx_service_installer.h"
#include "game/services/consent/gdpr_installer.h"
#include "game/services/remote_config/remote_config_installer.h"
#include "game/services/sdk_init/backend_sdk_system_installer.h"
#include "game/services/sdk_init/sdk_initializer_services_installer.h"
#include "game/ui/dialogs/booster/booster_service_installer.h"
#include "game/ui/hud/floating_ui_installer.h"
#include "game/ui/l10n/localization_system_installer.h"
#include "game/ui/tutorial/tutorial_view_installer.h"
#include "game/ui/loading/infinity_loading_installer.h"
#include "game/ui/ui_installer.h"

namespace game {

// An installer that resolves something while it installs can only find what the rows above it have
// bound. So a new row goes below the ones it needs in that way, and above any row that needs it.
void CompositionRoot::Install(platform::di::Container& container, const PlatformServices& services) {
  // What the engine and the outside SDKs provide, made by the app before the container.
  container.Install<PlatformServicesInstaller>(services);

  // The settings come ready-made from the caller through `services`, as the string tables do
  // further down; neither is loaded here.
  container.Install<SettingsInstaller>(services.settings);
  container.Install<AudioManagerInstaller>();
  container.Install<AudioServiceInstaller>();
  container.Install<LocalizationSystemInstaller>(services.stringTables);
  container.Install<VSFXServiceInstaller>();
  container.Install<FloatingUIInstaller>();
  container.Install<UIInstaller>();
  container.Install<TouchSystemInstaller>();
  container.Install<LevelSystemInstaller>();
  container.Install<TutorialServiceInstaller>();
  container.Install<TutorialViewInstaller>();
  container.Install<ProgressionManagerInstaller>();
  // The offline flag is turned into a network profile here, once, and the installer is given the
  // profile and not the flag.
  container.Install<EthernetServiceInstaller>(services.offline ? NetworkProfile::Offline() : NetworkProfile::Online());
  container.Install<BlockingServiceInstaller>();
  container.Install<RateUsServiceInstaller>();
  container.Install<InfinityLoadingInstaller>();
  container.Install<TransitionManagerInstaller>();
  container.Install<GDPRInstaller>();
  container.Install<BackendSdkSystemInstaller>();
  container.Install<SDKInitializerServicesInstaller>();
  container.Install<RemoteConfigInstaller>();
  container.Install<AdsInstaller>();
  container.Install<LivesManagerInstaller>();
  container.Install<BonusManagerInstaller>();
  container.Install<BoosterManagerInstaller>();
  // Three booster rows stand together but are separate installers, each with its own header: the
  // manager from the economy folder, these services from the level folder, and the dialog one from
  // the ui folder.
  container.Install<LevelBoosterServicesInstaller>();
  container.Install<BoosterServiceInstaller>();
  container.Install<OfferManagerInstaller>();
  container.Install<OfferSeamsInstaller>();
  container.Install<PremiumMarketSystemInstaller>();
  container.Install<MarketViewsInstaller>();
  container.Install<CoreInstaller>();
  // This is the row that resolves services during installation, so it has to stay near the end.
  // Moving a row that binds something those services depend on to below this line would make that
  // binding come too late.
  container.Install<ProjectInstaller>();
  container.Install<GameInstaller>();
}

}  // namespace game
