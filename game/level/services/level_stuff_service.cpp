#include "game/level/services/level_stuff_service.h"

#include <algorithm>
#include <string>

#include "game/core/class_extensions.h"
#include "game/core/utils/level_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/camera/level_stuff_drag_effect.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"
#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "platform/app/log.h"
#include "platform/gui/rect_transform.h"

namespace game {

LevelStuffService::LevelStuffService(std::shared_ptr<ViewModelService> viewModelService,
                                     std::shared_ptr<SVGManager> svgManager,
                                     std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                     std::shared_ptr<IDelayedCallService> delayedCallService,
                                     std::shared_ptr<GameManager> gameManager)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _svgManager(ClassExtensions::ThrowIfNull(svgManager)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)) {}

void LevelStuffService::Initialize(StuffLevel& level) {
  Release();
  _level = &level;
  ++_levelId;
  LevelStuffPresenter& presenter = level.StuffPresenter();
  StuffLevelGameplay& gameplay = level.StuffGameplay();
  // The handlers capture this service; the bag that holds them is this service's, so they end with it.
  _levelConnections += level.OnStarted().Subscribe([this] { OnLevelStarted(); });
  _levelConnections += gameplay.OnCompleted.Subscribe([this] { OnLevelCompleted(); });
  _levelConnections += level.OnDisposed().Subscribe([this] { Dispose(); });
  _levelConnections += gameplay.OnFailed.Subscribe([this] { OnLevelFailed(); });
  // Subscribed after the gameplay's own handlers, so a find is counted by the time these run.
  _levelConnections += presenter.LevelSelection().TouchSelectionLogic().OnItemSelected.Subscribe(
      [this](SelectableItem&, platform::Vector3) { MeasureProgress(); });
  _levelConnections += presenter.Model().LivesCount().OnChanged.Subscribe([this] { MeasureProgress(); });
  _levelConnections += presenter.Camera().PinchLogic().OnZoomChanged.Subscribe([this](float, float) { OnZoomChanged(); });
  MeasureProgress();
  _gameScreen = _viewModelService->GetOrCreateIfNotExist<GameScreenStuffViewModel>();
  _gameScreen->Initialize(level.SharedStuffPresenter());
  _effectRegistrator = std::make_unique<LevelEffectRegistrator>();
  GameScreen* screen = _gameScreen->ModelView();
  platform::gui::CanvasGroup* hud = screen ? screen->ContentCanvasGroup() : nullptr;
  if (!hud) {
    platform::Log::Warning("[LevelStuffService] The game screen has no content canvas group: "
                           "the HUD stays while dragging");
    return;
  }
  CameraDragLogic* drag = &presenter.Camera().DragLogic();
  _effectRegistrator->Registrate(std::make_shared<LevelStuffDragEffect>(drag, hud, _svgManager));
}

void LevelStuffService::RestoreLives() {
  if (!_level) {
    platform::Log::Warning("[LevelStuffService] No hidden-stuff level to restore lives in");
    return;
  }
  LevelStuffPresenter& presenter = _level->StuffPresenter();
  presenter.Model().RestoreLives();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(presenter), true);
}

void LevelStuffService::OnLevelStarted() {
  if (!_level) return;
  LevelStuffPresenter& presenter = _level->StuffPresenter();
  presenter.Start();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(presenter), true);
  _effectRegistrator->Start();
  MeasureProgress();
}

void LevelStuffService::OnLevelCompleted() {
  if (!_level) return;
  _isLevelEnded = true;
  LevelStuffPresenter& presenter = _level->StuffPresenter();
  presenter.Stop();
  MeasureProgress();
  const auto& fastData = _gamePlayDataService->GameFastData();
  fastData->SetLevelCompletedCount(fastData->LevelCompletedCount() + 1);
  MarkPlayedLevelCompleted();
  _gamePlayDataService->Save();
  SendLevelFinish("win");

  auto dialog = _viewModelService->GetOrCreateIfNotExist<FinishStuffDialogViewModel>();
  dialog->EnableView(false);
  platform::Rect zone;
  platform::Vector3 shine;
  WinAnimationTarget(dialog->ModelView(), zone, shine);
  std::weak_ptr<LevelStuffService> weak = weak_from_this();
  const uint64_t levelId = _levelId;
  presenter.ViewModel()
      .CompleteEnvironment(
          zone, shine,
          [weak, levelId] {
            auto self = weak.lock();
            if (!self || self->_levelId != levelId || !self->_level) return;
            self->_effectRegistrator->Complete();
            self->HideHUD();
          },
          [weak, levelId] {
            if (auto self = weak.lock()) self->ShowFinishDialog(levelId);
          })
      .Forget();
}

void LevelStuffService::WinAnimationTarget(const FinishStuffDialog* dialog, platform::Rect& zone,
                                           platform::Vector3& shine) const {
  const auto* rect = dialog && dialog->AnimationZone()
                         ? dialog->AnimationZone()->gameObject().GetComponent<platform::gui::RectTransform>()
                         : nullptr;
  if (!rect) {
    // Without the dialog's zone the picture settles in its own frame, so the win still ends.
    platform::Log::Warning("[LevelStuffService] The finish dialog has no animation zone: "
                           "the picture settles where it is");
    zone = _level->StuffPresenter().Shape().Rect();
    shine = {zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f, 0.0f};
    return;
  }
  zone = rect->WorldBounds();
  shine = dialog->GetWorldShinePoint();
}

void LevelStuffService::HideHUD() {
  GameScreen* screen = _gameScreen ? _gameScreen->ModelView() : nullptr;
  if (ContentStuff* content = screen ? screen->ContentStuff() : nullptr) content->HideHUD();
}

void LevelStuffService::ShowFinishDialog(uint64_t levelId) {
  if (_levelId != levelId || !_level) return;
  _viewModelService->GetOrCreateIfNotExist<FinishStuffDialogViewModel>()->ShowView(nullptr);
}

void LevelStuffService::MarkPlayedLevelCompleted() {
  std::shared_ptr<storage::StuffData> stuff = _gamePlayDataService->GamePlayData()->StorageData().Stuff().GetData();
  // The model's number is the picture's place in the catalogue plus one: exactly the picture played.
  const int index = _level->StuffPresenter().Model().Number() - 1;
  if (!stuff || index < 0 || index >= static_cast<int>(stuff->levelsCompleted.size())) {
    platform::Log::Error("[LevelStuffService] No saved slot for hidden-stuff level " + std::to_string(index) +
                         ": the win is counted but the picture stays open");
    return;
  }
  stuff->levelsCompleted[static_cast<size_t>(index)] = 1;
}

void LevelStuffService::OnLevelFailed() {
  if (!_level) return;
  SendLevelFinish("lose");
  std::weak_ptr<LevelStuffService> weak = weak_from_this();
  const uint64_t levelId = _levelId;
  _delayedCallService->DelayedCallAsync(kFailDialogDelay, [weak, levelId] {
    if (auto self = weak.lock()) self->OpenFailDialog(levelId);
  });
}

void LevelStuffService::OpenFailDialog(uint64_t levelId) {
  // The call outlives its level: a level left, replaced, restored or under the menu gets no dialog.
  if (_levelId != levelId || !_level) return;
  if (!_level->StuffGameplay().IsEnded() || !_gameManager->IsGameplay()) return;
  _viewModelService->CreateAndShowIfNotExist<FailStuffDialogViewModel>(nullptr);
}

void LevelStuffService::OnZoomChanged() {
  if (!_level) return;
  auto* controller = _level->StuffPresenter().Camera().CameraController();
  if (!controller) {
    platform::Log::Warning("[LevelStuffService] No camera controller: the zoom is not reported");
    return;
  }
  _analyticsService->SendEvent(
      std::make_shared<ZoomUseAnalyticEvent>(_level->StuffPresenter(), controller->Borders().GetCoordinatesFromImage()),
      true);
}

void LevelStuffService::Dispose() {
  if (!_level) return;
  std::shared_ptr<LevelFinishAnalyticEvent> leave;
  if (!_level->StuffGameplay().IsEnded()) {
    leave = std::make_shared<LevelFinishAnalyticEvent>(_level->StuffPresenter(), "leave", _progress);
  }
  _levelConnections.Clear();
  if (leave) _analyticsService->SendEvent(std::move(leave), true);
  Release();
}

void LevelStuffService::Release() {
  _levelConnections.Clear();
  if (_gameScreen) _gameScreen->Dispose();
  _gameScreen.reset();
  _isLevelEnded = false;
  _progress = 0.0f;
  if (_effectRegistrator) _effectRegistrator->Dispose();
  _effectRegistrator.reset();
  _level = nullptr;
}

void LevelStuffService::MeasureProgress() {
  // Once the picture is gone the presenter reads 0; the last measure made while it was there stands.
  if (!_level || !_level->StuffPresenter().Image()) return;
  _progress = LevelExtensions::GetProgress(_level->StuffPresenter());
}

void LevelStuffService::SendLevelFinish(const char* result) {
  MeasureProgress();
  _analyticsService->SendEvent(
      std::make_shared<LevelFinishAnalyticEvent>(_level->StuffPresenter(), result, _progress), true);
}

}  // namespace game
