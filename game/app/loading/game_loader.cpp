/*
 * Carries start-up from building the views, through the consent check, to the first menu load.
 * Initialize hands Init to the view builder; Init opens the gate at once when consent is already
 * held, otherwise it subscribes to the consent result and sends a request. A result without
 * consent leads back to RequestConsent through a posted task, so the question can repeat. Both
 * ways end in OpenGate, where _gateOpened lets the SDK start and LoadMenu run once.
 */
#include "game/app/loading/game_loader.h"

#include <functional>

#include "game/core/class_extensions.h"
#include "game/services/analytics/events/technical_analytic_events.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/async/runtime.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {
// One start-up step: an error is logged with the step's tag and the next step still runs.
void RunGuarded(const char* tag, const std::function<void()>& step) {
  try {
    // The catch covers std::exception and its descendants, so that is what a step must throw for
    // the next one to still run.
    step();
  } catch (const std::exception& e) {
    platform::Log::Error(platform::Format("[{0}] Start-up step failed: {1}", tag, e.what()));
  }
}
}  // namespace

// A missing dependency throws during construction, which is why the methods below use these
// pointers unchecked.
GameLoader::GameLoader(std::shared_ptr<ViewBuilder> viewBuilder, std::shared_ptr<GameStateLoader> gameStateLoader,
                       std::shared_ptr<GamePlayDataService> gamePlayDataService,
                       std::shared_ptr<BackendSdkSystem> backendSdkSystem,
                       std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<ICMPService> cmpService,
                       std::shared_ptr<ISDKInitializerService> sdkInitializerService,
                       std::shared_ptr<platform::sdk::IMediationSdk> mediationSdk)
    : _viewBuilder(ClassExtensions::ThrowIfNull(viewBuilder)),
      _gameStateLoader(ClassExtensions::ThrowIfNull(gameStateLoader)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _backendSdkSystem(ClassExtensions::ThrowIfNull(backendSdkSystem)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _cmpService(ClassExtensions::ThrowIfNull(cmpService)),
      _sdkInitializerService(ClassExtensions::ThrowIfNull(sdkInitializerService)),
      _mediationSdk(ClassExtensions::ThrowIfNull(mediationSdk)) {}

// A shared_ptr must already own the loader here: weak_from_this is empty otherwise, and Init would
// have no object to reach.
void GameLoader::Initialize() {
  if (auto* engine = platform::app::Engine::Current()) engine->SetTargetFrameRate(kTargetFrameRate);
  _viewBuilder->Initialization(platform::BindWeak(weak_from_this(), &GameLoader::Init));
}

void GameLoader::Init() {
  if (_cmpService->Consent().HasUserConsent()) {
    OpenGate();
    return;
  }
  platform::Log::Info("[ConsentFlow] Consent requested");
  // Subscribing comes before the request because a completion raised inside RequestConsent would
  // otherwise go unheard. The connection stays in place across repeated requests, so each of them
  // reports to the same handler.
  _consentSubscription = _cmpService->Consent().OnConsentRequestComplete.Subscribe(
      platform::BindWeak(weak_from_this(), &GameLoader::RequestConsentCompletedHandler));
  RequestConsent();
}

void GameLoader::RequestConsent() {
  // This guards the call itself. The outcome is not read from the forgotten task but arrives
  // through OnConsentRequestComplete.
  try {
    _cmpService->RequestConsent().Forget();
  } catch (const std::exception& e) {
    platform::Log::Error(platform::Format("[ConsentFlow] Consent request failed: {0}", e.what()));
  }
}

void GameLoader::RequestConsentCompletedHandler(bool hasConsent) {
  platform::Log::Info(platform::Format("[ConsentFlow] Consent request finished with status: {0}", hasConsent));
  if (hasConsent) {
    _consentSubscription.Disconnect();
    OpenGate();
    return;
  }
  const auto error = _cmpService->Consent().RequestError();
  // A refusal can come without an error object; both fields are then empty and the line ends in
  // "()". With code 7 and message "timeout" it ends in "(7)timeout".
  platform::Log::Error(platform::Format("[ConsentFlow] Consent request error: ({0}){1}",
                                        error ? platform::ToInvariantString(error->InternalCode) : std::string(),
                                        error ? error->Message : std::string()));
  // Sending goes off before the new request: a nested completion could otherwise turn it on and then
  // see it turned off again.
  _analyticsService->SetSendingActive(false);
  platform::async::Runtime::Current()->Post(platform::BindWeak(weak_from_this(), [](GameLoader& self) {
    // The flag is read when the task runs, not when it is posted, so a gate that opened in between
    // cancels the repeat.
    if (!self._gateOpened) self.RequestConsent();
  }));
}

void GameLoader::OpenGate() {
  if (_gateOpened) return;
  // Raised before the steps run, so a call that re-enters while one of them is working returns at
  // once instead of starting the SDKs twice.
  _gateOpened = true;
  RunGuarded("AdSystem", [sdk = _mediationSdk] { sdk->SetHasUserConsent(true); });
  RunGuarded("BackendSdkSystem", [backend = _backendSdkSystem] { backend->Initialize(); });
  RunGuarded("SDKIntegrator", [integrator = _sdkInitializerService] { integrator->InitializeAdapters(); });
  // Sending must be on before LoadMenu, which begins by sending an event; an earlier result
  // without consent may have turned it off.
  RunGuarded("Analytics", [analytics = _analyticsService] { analytics->SetSendingActive(true); });
  RunGuarded("GameLoader", platform::BindWeak(weak_from_this(), &GameLoader::LoadMenu));
}

void GameLoader::LoadMenu() {
  // Read once and captured by value, so all four events report the same answer even if the saved
  // flag changes during loading.
  const bool isFirstLaunch = _gamePlayDataService->GameFastData()->IsFirstLaunch();
  _analyticsService->SendEvent(std::make_shared<AppStartTechnicalAnalyticEvent>(isFirstLaunch), false);
  // The callbacks hold the analytics service rather than the loader, so they do not depend on the
  // loader still existing.
  auto analytics = _analyticsService;
  _gameStateLoader->LoadMenu(
      [analytics, isFirstLaunch] {
        analytics->SendEvent(std::make_shared<InitStartTechnicalAnalyticEvent>(isFirstLaunch), false);
      },
      [analytics, isFirstLaunch] {
        analytics->SendEvent(std::make_shared<MainScreenTechnicalAnalyticEvent>(isFirstLaunch), false);
      },
      [analytics, isFirstLaunch] {
        analytics->SendEvent(std::make_shared<InitFinishTechnicalAnalyticEvent>(isFirstLaunch), false);
      });
}

}  // namespace game
