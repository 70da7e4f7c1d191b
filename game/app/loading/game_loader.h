#pragma once
// Drives the start from the initialise phase to the first menu load: builds the user interface,
// runs the consent gate, starts the outside SDKs and loads the menu with the technical start-up
// events 01, 02, 03 and 06.
//
// Our rules at the gate: the ad SDK is told of consent every time the gate opens; each gate step
// runs in its own guard so a throwing SDK cannot leave the player on the loading screen; a request
// that ends without consent turns sending off first and asks again on the next frame, never inside
// the completion handler.
#include <memory>

#include "game/core/states/game_state_loader.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/consent/i_cmp_service.h"
#include "game/services/sdk_init/backend_sdk_system.h"
#include "game/services/sdk_init/i_sdk_initializer_service.h"
#include "game/ui/view_builder.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

class GameLoader final : public platform::di::IInitializable, public std::enable_shared_from_this<GameLoader> {
 public:
  static constexpr int kTargetFrameRate = 60;

  using Inject = platform::di::Deps<ViewBuilder, GameStateLoader, GamePlayDataService, BackendSdkSystem,
                                    IAnalyticsService, ICMPService, ISDKInitializerService,
                                    platform::sdk::IMediationSdk>;
  GameLoader(std::shared_ptr<ViewBuilder> viewBuilder, std::shared_ptr<GameStateLoader> gameStateLoader,
             std::shared_ptr<GamePlayDataService> gamePlayDataService,
             std::shared_ptr<BackendSdkSystem> backendSdkSystem, std::shared_ptr<IAnalyticsService> analyticsService,
             std::shared_ptr<ICMPService> cmpService, std::shared_ptr<ISDKInitializerService> sdkInitializerService,
             std::shared_ptr<platform::sdk::IMediationSdk> mediationSdk);

  void Initialize() override;
  // The consent gate, called once the user interface is built.
  void Init();
  void RequestConsentCompletedHandler(bool hasConsent);
  // The first menu load with the technical start-up events.
  void LoadMenu();

  bool IsGateOpened() const { return _gateOpened; }

 private:
  void RequestConsent();
  void OpenGate();

  std::shared_ptr<ViewBuilder> _viewBuilder;
  std::shared_ptr<GameStateLoader> _gameStateLoader;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<BackendSdkSystem> _backendSdkSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<ICMPService> _cmpService;
  std::shared_ptr<ISDKInitializerService> _sdkInitializerService;
  std::shared_ptr<platform::sdk::IMediationSdk> _mediationSdk;
  platform::ScopedConnection _consentSubscription;
  bool _gateOpened = false;
};

}  // namespace game
