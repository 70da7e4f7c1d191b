#include "game/app/focus/application_manager.h"

#include <exception>
#include <string>
#include <type_traits>
#include <variant>

#include "game/core/class_extensions.h"
#include "game/services/analytics/custom_analytic_event.h"
#include "game/core/time/date_time.h"
#include "game/core/time/timestamp.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_interfaces.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {

storage::PromptParameters ToPrompt(const AnalyticParameters& parameters) {
  storage::PromptParameters prompt;
  for (const auto& [key, value] : parameters.Entries()) {
    prompt[key] = std::visit([](const auto& v) -> storage::PromptValue { return v; }, value);
  }
  return prompt;
}

// The record reads whole numbers back as int64 and fractions as double; events carry no double, so
// a fraction goes back to the float it was written from.
AnalyticParameters FromPrompt(const storage::PromptParameters& prompt) {
  AnalyticParameters parameters;
  for (const auto& [key, value] : prompt) {
    parameters.Set(key, std::visit(
                            [](const auto& v) -> AnalyticValue {
                              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
                                return static_cast<float>(v);
                              } else {
                                return v;
                              }
                            },
                            value));
  }
  return parameters;
}

}  // namespace

ApplicationManager::ApplicationManager(
    std::shared_ptr<GameService> gameService, std::shared_ptr<GamePlayDataService> gamePlayDataService,
    std::shared_ptr<GameManager> gameManager, std::shared_ptr<LevelManager> levelManager,
    std::shared_ptr<LivesService> livesService, std::shared_ptr<ViewService> viewService,
    std::shared_ptr<AdSystem> adSystem, std::shared_ptr<InterstitialService> interstitialService,
    std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<ViewModelService> viewModelService,
    std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<INTPService> ntpService,
    std::shared_ptr<IBaseAnalyticsParametersService> baseAnalyticsParametersService)
    : _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _viewService(ClassExtensions::ThrowIfNull(viewService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _interstitialService(ClassExtensions::ThrowIfNull(interstitialService)),
      _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ntpService(ClassExtensions::ThrowIfNull(ntpService)),
      _baseAnalyticsParametersService(ClassExtensions::ThrowIfNull(baseAnalyticsParametersService)) {}

void ApplicationManager::Initialize() {
  auto fastData = _gamePlayDataService->GameFastData();
  _isFirstLaunch = fastData->IsFirstLaunch();

  if (auto* engine = platform::app::Engine::Current()) {
    _focusSubscription =
        engine->OnFocusChanged.Subscribe(platform::BindWeak(this, &ApplicationManager::ApplicationFocusChangedHandler));
  }

  ReplayPrompt();

  // Stamped on every start of the first run, so it ends up as the start of its last session.
  if (_isFirstLaunch) {
    fastData->SetFirstLaunchTimeStamp(static_cast<float>(Timestamp::GetTimestamp(_ntpService->UtcNow())));
  }
}

void ApplicationManager::Dispose() { _focusSubscription.Disconnect(); }

void ApplicationManager::ReplayPrompt() {
  const storage::CloseData close = _gamePlayDataService->GameFastData()->CloseParams()->GetData();
  if (!close.IsPromptValid()) return;
  // The map already holds the base parameters of the moment it was recorded.
  _analyticsService->SendEvent(
      std::make_shared<CustomAnalyticEvent>(*close.promptLevelFinishName, FromPrompt(*close.promptLevelFinish), false),
      false);
}

void ApplicationManager::ApplicationFocusChangedHandler(bool hasFocus) {
  if (!hasFocus) {
    ApplicationFocusLost();
    return;
  }
  // The flag turns false for good only when the first run ends in the background.
  if (_isFirstLaunch) _gamePlayDataService->GameFastData()->SetIsFirstLaunch(true);
}

void ApplicationManager::ApplicationFocusLost() {
  auto fastData = _gamePlayDataService->GameFastData();
  StoreGuarded("the first-launch flag", [&] { fastData->SetIsFirstLaunch(false); });

  storage::CloseData close;
  close.appCloseTimestampUTC = Timestamp::GetTimestamp(_ntpService->UtcNow());
  close.appCloseTimestampLocal = Timestamp::GetTimestamp(DateTime::NowLocal());

  if (IsInsideLevel()) {
    const auto& level = _levelManager->CurrentLevel();
    // Over a finish or rate-us dialog the level is over already: leaving then costs no life.
    if (!_viewService->IsSafeViewShowing() && !IsLevelEndDialogExisting()) {
      close.isInterruptGameProcess = IsInterruptGameProcess(*level);
    }
    PreparePrompt(*level, close);
  }

  StoreGuarded("the close record", [&] { fastData->CloseParams()->SetData(close); });
  StoreGuarded("the game document", [&] { _gamePlayDataService->Save(); });

  if (CanPause()) ShowPause();
}

void ApplicationManager::StoreGuarded(const char* what, const std::function<void()>& write) {
  // This may be the last save before the game is killed in the background: a write that fails must
  // not keep the ones after it, or the pause, from being tried.
  try {
    write();
  } catch (const std::exception& e) {
    platform::Log::Error(platform::Format("[ApplicationManager] Cannot store {0} on focus loss: {1}", what, e.what()));
  }
}

bool ApplicationManager::IsInsideLevel() const { return _levelManager->CurrentLevel() && _gameManager->IsGame(); }

bool ApplicationManager::IsLevelEndDialogExisting() const {
  // A finish dialog is made hidden and waits before it shows; from the moment it exists the level
  // has ended, so a focus loss then must not count as an interrupted level.
  return _viewDialogService->ContainsType<FinishRegularDialog>() || _viewDialogService->ContainsType<FinishStuffDialog>() ||
         _viewDialogService->ContainsType<FailDialog>() || _viewDialogService->ContainsType<FailStuffDialog>();
}

bool ApplicationManager::IsInterruptGameProcess(const ILevel& level) const {
  return dynamic_cast<const IUseLives*>(&level.Presenter()) != nullptr && !_livesService->IsInfiniteLives();
}

void ApplicationManager::PreparePrompt(const ILevel& level, storage::CloseData& close) const {
  auto finish = std::make_shared<LevelFinishAnalyticEvent>(
      LevelAnalyticsParameters::LevelFinish(level.Presenter(), kInterruptedResult));
  const AnalyticParameters parameters = _baseAnalyticsParametersService->ApplyBaseParameters(finish);
  close.promptLevelFinishName = finish->Name();
  close.promptLevelFinish = ToPrompt(parameters);
}

bool ApplicationManager::CanPause() const {
  // The gate in process covers the wait for a load and the ad-break notice, before the ad is on screen.
  return _gameManager->IsGame() && _viewDialogService->IsAllHided() && !_adSystem->IsShowing() &&
         !_interstitialService->IsInProcess() && !_levelManager->IsCompletingState();
}

void ApplicationManager::ShowPause() {
  // At once, without the show animation: the game may be frozen in the background before it plays.
  _viewModelService->GetOrCreateIfNotExist<SettingsDialogViewModel>()->EnableView(true);
}

}  // namespace game
