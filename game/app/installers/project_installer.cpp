/*
 * Binds the project-wide services into one container, partly through smaller installers. The
 * AsSingle rows leave creation to the container, so they may name types bound further down. The
 * consent block instead builds its objects during the install, so whatever it resolves must
 * already be bound when it is reached.
 */
#include "game/app/installers/project_installer.h"

#include "game/level/svg/svg_manager_installer.h"

#include "game/core/device/delayed_call_service_installer.h"
#include "game/app/installers/create_manager_installer.h"
#include "game/core/factory/resources_manager_installer.h"
#include "game/app/focus/application_manager.h"
#include "game/app/focus/pause_tracker.h"
#include "game/app/loading/game_loader.h"
#include "game/core/pause/pause_manager.h"
#include "game/core/pause/pause_service.h"
#include "game/core/scenes/async_manager.h"
#include "game/core/scenes/scene_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/states/game_state_loader.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/progression/stars_manager_installer.h"
#include "game/services/consent/consent_service.h"
#include "game/services/consent/gdrp_provider.h"
#include "game/services/consent/network_status_provider.h"
#include "game/core/device/network_profile.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "game/services/sdk_init/social_sdk_manager_installer.h"
#include "game/core/tick/tickable_service_installer.h"
#include "game/core/vibration/vibration_manager_installer.h"
#include "game/core/vibration/vibration_service_installer.h"
#include "game/ui/l10n/time_service_installer.h"

namespace game {

void ProjectInstaller::InstallBindings(platform::di::Container& container) {
  // The signal bus row binds nothing: the game declares no signal on it.
  container.BindInterfacesAndSelfTo<ApplicationManager, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
  // Made here with no injected collaborators, so it exists before the container is built.
  container.Bind<AsyncManager>().FromInstance(std::make_shared<AsyncManager>());
  container.Install<DelayedCallServiceInstaller>();
  container.Bind<SceneManager>().AsSingle().NonLazy();
  container.Bind<GameManager>().AsSingle().NonLazy();

  container.Bind<GameFastData>().AsSingle().NonLazy();
  container.Bind<GamePlayData>().AsSingle().NonLazy();
  container.Bind<GamePlayDataService>().AsSingle().NonLazy();

  container.Install<CreateManagerInstaller>();
  container.Install<ResourcesManagerInstaller>();
  container.Install<VibrationServiceInstaller>();
  container.Install<VibrationManagerInstaller>();

  container.Install<StarsManagerInstaller>();
  container.Install<SVGManagerInstaller>();
  // Not marked NonLazy itself, but PauseTracker below is and takes it in its constructor, so it is
  // made along with the tracker at the latest.
  container.Bind<PauseManager>().AsSingle();
  container.BindInterfacesAndSelfTo<PauseService, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<PauseTracker, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle()
      .NonLazy();
  container.Install<SocialSdkManagerInstaller>();
  // Without NonLazy it is made when something first asks for it.
  container.Bind<RateUsManager>().AsSingle();

  // Instantiate makes the provider at once, and binding that same instance keeps CMPService and
  // later users of GDRPProvider on one object.
  auto provider = container.Instantiate<GDRPProvider>();
  container.Bind<GDRPProvider>().FromInstance(provider);
  // The HTTP HEAD check of the CMP paths; the network settings and profile are bound by now. A check
  // bound before (a test's, against its own loopback server) stands in for it.
  std::shared_ptr<INetworkStatusProvider> networkStatus;
  // The choice is made once, during the install, so a replacement bound later would not reach
  // CMPService. The beforeInstall hook of GameHostOptions runs early enough, since GameHost calls
  // it ahead of the composition root.
  if (container.HasBinding<INetworkStatusProvider>()) {
    networkStatus = container.Resolve<INetworkStatusProvider>();
  } else {
    const auto network = container.Resolve<NetworkSettings>();
    // Either flag makes the check offline. With network->offline true the profile is not even
    // resolved; with it false the profile's flag decides. The result is a plain bool taken now, so
    // a later change to either flag is not seen here.
    networkStatus = std::make_shared<NetworkStatusProvider>(
        network->httpCheck, network->offline || container.Resolve<NetworkProfile>()->offline);
  }
  // Resolves the consent SDK on the spot, so that must be bound before this installer runs.
  auto cmp = std::make_shared<CMPService>(provider, container.Resolve<platform::sdk::ConsentManagementSdk>(),
                                          networkStatus);
  container.BindInterfacesTo<CMPService, ICMPService>().FromInstance(cmp);

  container.Install<TickableServiceInstaller>();
  container.Install<TimeServiceInstaller>();
  container.BindInterfacesAndSelfTo<GameLoader, platform::di::IInitializable>().AsSingle().NonLazy();
  container.Bind<GameStateLoader>().AsSingle().NonLazy();
  // Can be asked for as itself or as ICollectLevelItem; AsSingle makes both the same object.
  container.BindInterfacesAndSelfTo<GameService, ICollectLevelItem>().AsSingle().NonLazy();
}

}  // namespace game
