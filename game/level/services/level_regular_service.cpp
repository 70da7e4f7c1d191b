/*
 * Follows one regular level from display to release, reporting it to analytics and moving the
 * stored progress on. Initialize subscribes to the level's events; start, completion, time-out,
 * zoom and disposal then each reach a handler that first locks _level and does nothing if the
 * level has gone. The handlers share _isLevelEnded: a win or a time-out sets it, and Dispose sends
 * the leave event only while it is unset. Release undoes Initialize and also runs at its start, so
 * one level is attached at a time.
 */
#include "game/level/services/level_regular_service.h"

#include <utility>

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/data/regular_level_number.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/services/analytics/events/event_parameters.h"
#include "game/level/tutorial/regular_tutorial_presenter.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace game {

// The tutorial service and the navigator may be null; the places that use them check first.
LevelRegularService::LevelRegularService(std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                         std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                                         std::shared_ptr<StarsManager> starsManager,
                                         std::shared_ptr<IAnalyticsService> analyticsService,
                                         std::shared_ptr<TutorialService> tutorialService,
                                         std::shared_ptr<IHintNavigator> navigator)
    : _gamePlaySettings(ClassExtensions::ThrowIfNull(gamePlaySettings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _regularLevelProgressionService(ClassExtensions::ThrowIfNull(regularLevelProgressionService)),
      _starsManager(ClassExtensions::ThrowIfNull(starsManager)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _tutorialService(std::move(tutorialService)),
      _navigator(std::move(navigator)) {}

// Subscriptions hold the service weakly, so a connection does not keep it alive, while the locked
// pointer does so for the length of the handler. The event's arguments are ignored. The service
// must be owned by a shared_ptr when this is called, otherwise the handlers do nothing.
template <typename F>
auto LevelRegularService::Weak(F f) {
  return [weak = weak_from_this(), f](auto&&...) {
    if (auto self = weak.lock()) f(*self);
  };
}

int32_t LevelRegularService::GetRegularLevelNumber() const {
  return WrapRegularLevelNumber(_gamePlayDataService->GameFastData()->LevelNumber()->GetData(),
                                static_cast<int32_t>(_gamePlaySettings->allLevels.size()));
}

const LevelConfigWrapper& LevelRegularService::GetRegularLevelConfig() const {
  return _gamePlaySettings->GetLevelByLevelNumber(GetRegularLevelNumber());
}

bool LevelRegularService::IsTutorialCompleted() const {
  return _gamePlayDataService->GameFastData()->IsTutorialCompleted();
}

// Asks the attached level, not the stored number, which a win raises while the level is still
// attached. With no level attached the answer is false.
bool LevelRegularService::IsTutorialLevel() const {
  auto level = _level.lock();
  return level && level->RegularPresenter().Model().Number() == 1;
}

void LevelRegularService::Initialize(const std::shared_ptr<RegularLevel>& level) {
  ClassExtensions::ThrowIfNull(level);
  // Drops the previous level with its subscriptions and clears _isLevelEnded. A null level has
  // already thrown, so it leaves the previous one attached.
  Release();
  _level = level;
  LevelRegularPresenter& presenter = level->RegularPresenter();
  _levelConnections += level->OnStarted().Subscribe(Weak([](LevelRegularService& s) { s.LevelStartedHandler(); }));
  _levelConnections += level->OnCompleted().Subscribe(Weak([](LevelRegularService& s) { s.LevelCompletedHandler(); }));
  _levelConnections += level->OnDisposed().Subscribe(Weak([](LevelRegularService& s) { s.Dispose(); }));
  _levelConnections += presenter.Timer().OnTimeOut.Subscribe(Weak([](LevelRegularService& s) { s.TimeOutHandler(); }));
  _levelConnections += presenter.Camera().PinchLogic().OnZoomChanged.Subscribe(
      Weak([](LevelRegularService& s) { s.ZoomChangedHandler(); }));
  _regularLevelProgressionService->Commit();
  OnLevelShown(level);
  // After the game screen is up (OnLevelShown): the tutorial's view goes under it.
  if (IsTutorialLevel()) {
    // The tutorial waits in _tutorial until the level starts. The navigator below does not depend
    // on it: on level 1 it is shown even if the tutorial was completed.
    if (!IsTutorialCompleted() && _tutorialService) {
      auto tutorial = _tutorialService->GetOrCreateIfNotExist<RegularTutorialPresenter>();
      tutorial->Initialize(level->SharedRegularPresenter());
      _tutorial = tutorial;
    }
    if (_navigator) _navigator->Show(*this, level->SharedRegularPresenter());
  }
}

void LevelRegularService::LevelStartedHandler() {
  auto level = _level.lock();
  if (!level) return;
  LevelRegularPresenter& presenter = level->RegularPresenter();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(LevelAnalyticsParameters::Identity(presenter)),
                               true);
  // Emptying the field hands the tutorial to the presenter, so a later Release does not dispose
  // one that is in use.
  if (auto tutorial = std::exchange(_tutorial, nullptr)) {
    presenter.StartWithTutorial(tutorial);
  } else {
    presenter.Start();
  }
  OnLevelStarted(level);
}

void LevelRegularService::LevelCompletedHandler() {
  auto level = _level.lock();
  if (!level) return;
  // Set before the other steps, so that a disposal set off by one of them does not count as
  // leaving.
  _isLevelEnded = true;
  level->RegularPresenter().Stop();
  _regularLevelProgressionService->Commit();

  const auto& fastData = _gamePlayDataService->GameFastData();
  // The counters, the level number and the stars are all raised before Save, so a win is stored
  // whole: after level 7 the stored number is 8.
  fastData->SetLevelCompletedCount(fastData->LevelCompletedCount() + 1);
  fastData->LevelNumber()->SetData(fastData->LevelNumber()->GetData() + 1);
  // Each gradient number reads modulo its list, so the stored value wraps as it grows.
  fastData->SetGradientLevelNumber(fastData->GradientLevelNumber() + 1);
  fastData->SetGradientItemNumber(fastData->GradientItemNumber() + 1);
  _starsManager->IncreaseStars(kStarsReason, false);
  _gamePlayDataService->Save();
  SendLevelFinish(*level, EventParameters::WIN);
  OnLevelWon(level);
}

// Stores nothing: the level number and the counters stay as they were.
void LevelRegularService::TimeOutHandler() {
  auto level = _level.lock();
  if (!level) return;
  _isLevelEnded = true;
  SendLevelFinish(*level, EventParameters::LOSE);
  OnLevelTimedOut(level);
}

void LevelRegularService::ZoomChangedHandler() {
  auto level = _level.lock();
  if (!level) return;
  auto* controller = level->RegularPresenter().Camera().CameraController();
  if (!controller) {
    platform::Log::Warning("[LevelRegularService] No camera controller: the zoom is not reported");
    return;
  }
  _analyticsService->SendEvent(
      std::make_shared<ZoomUseAnalyticEvent>(LevelAnalyticsParameters::ZoomUse(
          level->RegularPresenter(), controller->Borders().GetCoordinatesFromImage())),
      true);
}

void LevelRegularService::Dispose() {
  auto level = _level.lock();
  if (!level) return;
  // The leave event reads the level's counters, so it is built before anything of the level goes.
  std::shared_ptr<LevelFinishAnalyticEvent> leave;
  if (!_isLevelEnded) {
    leave = std::make_shared<LevelFinishAnalyticEvent>(
        LevelAnalyticsParameters::LevelFinish(level->RegularPresenter(), EventParameters::LEAVE));
  }
  // Cut before the event goes out, so nothing that happens while it is sent can reach these
  // handlers.
  _levelConnections.Clear();
  if (leave) _analyticsService->SendEvent(std::move(leave), true);
  Release();
}

void LevelRegularService::Release() {
  // Read before _level is reset, since the navigator and OnLevelReleased are due only when a level
  // was attached. Initialize can therefore call this with none.
  const bool held = HasLevel();
  _levelConnections.Clear();
  // Never started, so it never heard the level leave: nothing else would let it go.
  if (auto tutorial = std::exchange(_tutorial, nullptr)) tutorial->Dispose();
  if (held && _navigator) _navigator->Release();
  _isLevelEnded = false;
  _level.reset();
  if (held) OnLevelReleased();
}

void LevelRegularService::SendLevelFinish(const RegularLevel& level, const char* result) {
  _analyticsService->SendEvent(std::make_shared<LevelFinishAnalyticEvent>(
                                   LevelAnalyticsParameters::LevelFinish(level.RegularPresenter(), result)),
                               true);
}

}  // namespace game
