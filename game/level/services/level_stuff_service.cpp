/*
 * Connects the running hidden-stuff level's events to analytics, the saved document and this
 * service's own events. Initialize wires the handlers, and each of them locks the weak level first
 * and returns when it is gone. They share _progress, which is refreshed while the picture exists
 * and read when a finish event is built, so the value outlives the picture. Release resets the
 * shared state both when a level is replaced and when it is disposed.
 */
#include "game/level/services/level_stuff_service.h"

#include <string>

#include "game/core/class_extensions.h"
#include "game/core/utils/level_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/services/analytics/events/event_parameters.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace game {

LevelStuffService::LevelStuffService(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                     std::shared_ptr<IAnalyticsService> analyticsService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

// The returned callable drops the event's arguments, so one wrapper fits events of different
// signatures. It needs the service to be owned by a shared_ptr: otherwise the lock fails and the
// handlers silently do nothing. The locked pointer keeps the service alive until f returns.
template <typename F>
auto LevelStuffService::Weak(F f) {
  return [weak = weak_from_this(), f](auto&&...) {
    if (auto self = weak.lock()) f(*self);
  };
}

void LevelStuffService::Initialize(const std::shared_ptr<StuffLevel>& level) {
  ClassExtensions::ThrowIfNull(level);
  // Must come before _level is set and the handlers are added, because it empties both. It also
  // keeps a second Initialize of the same level from doubling its handlers.
  Release();
  _level = level;
  LevelStuffPresenter& presenter = level->StuffPresenter();
  StuffLevelGameplay& gameplay = level->StuffGameplay();
  _levelConnections += level->OnStarted().Subscribe(Weak([](LevelStuffService& s) { s.LevelStartedHandler(); }));
  _levelConnections += gameplay.OnCompleted.Subscribe(Weak([](LevelStuffService& s) { s.LevelCompletedHandler(); }));
  _levelConnections += level->OnDisposed().Subscribe(Weak([](LevelStuffService& s) { s.Dispose(); }));
  _levelConnections += gameplay.OnFailed.Subscribe(Weak([](LevelStuffService& s) { s.LevelFailedHandler(); }));
  // Subscribed after the gameplay's own handlers, so a find is counted by the time these run.
  _levelConnections += presenter.LevelSelection().TouchSelectionLogic().OnItemSelected.Subscribe(
      Weak([](LevelStuffService& s) { s.MeasureProgress(); }));
  _levelConnections += presenter.Model().LivesCount().OnChanged.Subscribe(Weak([](LevelStuffService& s) { s.MeasureProgress(); }));
  _levelConnections += presenter.Camera().PinchLogic().OnZoomChanged.Subscribe(
      Weak([](LevelStuffService& s) { s.ZoomChangedHandler(); }));
  MeasureProgress();
  OnLevelShown(level);
}

void LevelStuffService::RestoreLives() {
  auto level = _level.lock();
  if (!level) {
    platform::Log::Warning("[LevelStuffService] No hidden-stuff level to restore lives in");
    return;
  }
  LevelStuffPresenter& presenter = level->StuffPresenter();
  // A fail leaves _isLevelEnded false and the handlers connected, so only the lives need restoring
  // before the new start event.
  presenter.Model().RestoreLives();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(LevelAnalyticsParameters::Identity(presenter)),
                               true);
}

void LevelStuffService::LevelStartedHandler() {
  auto level = _level.lock();
  if (!level) return;
  LevelStuffPresenter& presenter = level->StuffPresenter();
  presenter.Start();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(LevelAnalyticsParameters::Identity(presenter)),
                               true);
  // A subscriber may dispose the level here. Release then empties _level, and the measure below
  // returns without changing the zeroed _progress.
  OnLevelStarted(level);
  MeasureProgress();
}

void LevelStuffService::LevelCompletedHandler() {
  auto level = _level.lock();
  if (!level) return;
  // Set first, so code that runs during the stop, the save or the events below already reads the
  // level as ended.
  _isLevelEnded = true;
  level->StuffPresenter().Stop();
  MeasureProgress();
  const auto& fastData = _gamePlayDataService->GameFastData();
  fastData->SetLevelCompletedCount(fastData->LevelCompletedCount() + 1);
  MarkPlayedLevelCompleted(*level);
  // Comes after both the count and the picture's slot are written, so one save carries them
  // together.
  _gamePlayDataService->Save();
  SendLevelFinish(*level, EventParameters::WIN);
  OnLevelWon(level);
}

void LevelStuffService::MarkPlayedLevelCompleted(const StuffLevel& level) {
  std::shared_ptr<storage::StuffData> stuff = _gamePlayDataService->GamePlayData()->StorageData().Stuff().GetData();
  // The model's number is the picture's place in the catalogue plus one: exactly the picture played.
  const int index = level.StuffPresenter().Model().Number() - 1;
  // Number 3 gives index 2, which needs at least three slots. Number 0 gives -1, refused here
  // before the cast to size_t could turn it into a huge index.
  if (!stuff || index < 0 || index >= static_cast<int>(stuff->levelsCompleted.size())) {
    platform::Log::Error("[LevelStuffService] No saved slot for hidden-stuff level " + std::to_string(index) +
                         ": the win is counted but the picture stays open");
    return;
  }
  stuff->levelsCompleted[static_cast<size_t>(index)] = 1;
}

void LevelStuffService::LevelFailedHandler() {
  auto level = _level.lock();
  if (!level) return;
  SendLevelFinish(*level, EventParameters::LOSE);
  OnLevelFailed(level);
}

void LevelStuffService::ZoomChangedHandler() {
  auto level = _level.lock();
  if (!level) return;
  auto* controller = level->StuffPresenter().Camera().CameraController();
  if (!controller) {
    platform::Log::Warning("[LevelStuffService] No camera controller: the zoom is not reported");
    return;
  }
  _analyticsService->SendEvent(
      std::make_shared<ZoomUseAnalyticEvent>(LevelAnalyticsParameters::ZoomUse(
          level->StuffPresenter(), controller->Borders().GetCoordinatesFromImage())),
      true);
}

void LevelStuffService::Dispose() {
  auto level = _level.lock();
  if (!level) return;
  // Built before Release, which zeroes _progress, and sent only once the level's handlers are
  // disconnected.
  std::shared_ptr<LevelFinishAnalyticEvent> leave;
  if (!level->StuffGameplay().IsEnded()) {
    leave = std::make_shared<LevelFinishAnalyticEvent>(
        LevelAnalyticsParameters::LevelFinish(level->StuffPresenter(), EventParameters::LEAVE, _progress));
  }
  _levelConnections.Clear();
  if (leave) _analyticsService->SendEvent(std::move(leave), true);
  Release();
}

void LevelStuffService::Release() {
  // Read before the reset, since afterwards HasLevel is false. The event is raised last, so
  // subscribers find the service already empty; a first Initialize or an expired level raises
  // nothing.
  const bool held = HasLevel();
  _levelConnections.Clear();
  _isLevelEnded = false;
  _progress = 0.0f;
  _level.reset();
  if (held) OnLevelReleased();
}

void LevelStuffService::MeasureProgress() {
  // Once the picture is gone the presenter reads 0; the last measure made while it was there stands.
  auto level = _level.lock();
  if (!level || !level->StuffPresenter().Image()) return;
  _progress = LevelExtensions::GetProgress(level->StuffPresenter());
}

void LevelStuffService::SendLevelFinish(const StuffLevel& level, const char* result) {
  // Brings the value up to date for a win or a loss; with the picture gone, the earlier one is
  // sent.
  MeasureProgress();
  _analyticsService->SendEvent(
      std::make_shared<LevelFinishAnalyticEvent>(
          LevelAnalyticsParameters::LevelFinish(level.StuffPresenter(), result, _progress)),
      true);
}

}  // namespace game
