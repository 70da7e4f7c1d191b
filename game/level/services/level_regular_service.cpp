#include "game/level/services/level_regular_service.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_regular_drag_effect.h"
#include "game/level/data/regular_level_number.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/services/analytics/level_finish_analytic_event.h"
#include "game/services/analytics/level_start_analytic_event.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/services/analytics/zoom_use_analytic_event.h"
#include "game/ui/dialogs/level/fail_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "platform/app/log.h"
#include "platform/async/delay.h"

namespace game {

LevelRegularService::LevelRegularService(std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                         std::shared_ptr<ViewModelService> viewModelService,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                         std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                                         std::shared_ptr<StarsManager> starsManager,
                                         std::shared_ptr<IAnalyticsService> analyticsService)
    : _gamePlaySettings(ClassExtensions::ThrowIfNull(gamePlaySettings)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _regularLevelProgressionService(ClassExtensions::ThrowIfNull(regularLevelProgressionService)),
      _starsManager(ClassExtensions::ThrowIfNull(starsManager)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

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

bool LevelRegularService::IsTutorialLevel() const {
  return _level && _level->RegularPresenter().Model().Number() == 1;
}

void LevelRegularService::Initialize(RegularLevel& level) {
  Release();
  _level = &level;
  ++_levelId;
  LevelRegularPresenter& presenter = level.RegularPresenter();
  // The handlers capture this service; the bag that holds them is this service's, so they end with it.
  _levelConnections += level.OnStarted().Subscribe([this] { OnLevelStarted(); });
  _levelConnections += level.OnCompleted().Subscribe([this] { OnLevelCompleted(); });
  _levelConnections += level.OnDisposed().Subscribe([this] { Dispose(); });
  _levelConnections += presenter.Timer().OnTimeOut.Subscribe([this] { OnTimeOut(); });
  _levelConnections += presenter.Camera().PinchLogic().OnZoomChanged.Subscribe([this](float, float) { OnZoomChanged(); });
  _regularLevelProgressionService->Commit();
  _gameScreen = _viewModelService->GetOrCreateIfNotExist<GameScreenRegularViewModel>();
  _gameScreen->Initialize(level.SharedRegularPresenter());
  // FIXME: the first-level tutorial and the navigator join here once they exist.
  _effectRegistrator = std::make_unique<LevelEffectRegistrator>();
  GameScreen* screen = _gameScreen->ModelView();
  platform::gui::CanvasGroup* hud = screen ? screen->ContentCanvasGroup() : nullptr;
  if (!hud) {
    platform::Log::Warning("[LevelRegularService] The game screen has no content canvas group: "
                           "the HUD stays while dragging");
    return;
  }
  _effectRegistrator->Registrate(std::make_shared<LevelRegularDragEffect>(&presenter.Camera().DragLogic(), hud));
}

void LevelRegularService::OnLevelStarted() {
  if (!_level) return;
  LevelRegularPresenter& presenter = _level->RegularPresenter();
  _analyticsService->SendEvent(std::make_shared<LevelStartAnalyticEvent>(presenter), true);
  presenter.Start();
  _effectRegistrator->Start();
}

void LevelRegularService::OnLevelCompleted() {
  if (!_level) return;
  _isLevelEnded = true;
  _level->RegularPresenter().Stop();
  _regularLevelProgressionService->Commit();

  const auto& fastData = _gamePlayDataService->GameFastData();
  fastData->SetLevelCompletedCount(fastData->LevelCompletedCount() + 1);
  fastData->LevelNumber()->SetData(fastData->LevelNumber()->GetData() + 1);
  // Each gradient number reads modulo its list, so the stored value wraps as it grows.
  fastData->SetGradientLevelNumber(fastData->GradientLevelNumber() + 1);
  fastData->SetGradientItemNumber(fastData->GradientItemNumber() + 1);
  _starsManager->IncreaseStars(kStarsReason, false);
  _gamePlayDataService->Save();
  SendLevelFinish("win");

  auto dialog = _viewModelService->GetOrCreateIfNotExist<FinishRegularDialogViewModel>();
  dialog->EnableView(false);
  ShowFinishDialog(weak_from_this(), _levelId, std::move(dialog)).Forget();
}

platform::async::Task<void> LevelRegularService::ShowFinishDialog(
    std::weak_ptr<LevelRegularService> weak, uint64_t levelId, std::shared_ptr<FinishRegularDialogViewModel> dialog) {
  co_await platform::async::Delay(kFinishDialogDelay, platform::async::TimeKind::Scaled);
  auto self = weak.lock();
  // A level left or replaced during the wait has nothing to finish; its dialog stays closed.
  if (!self || self->_levelId != levelId || !self->_level || dialog->IsDisposed()) co_return;
  self->_effectRegistrator->Complete();
  GameScreen* screen = self->_gameScreen ? self->_gameScreen->ModelView() : nullptr;
  if (ContentRegular* content = screen ? screen->ContentRegular() : nullptr) content->HideHUD();
  self->_analyticsService->SendEvent(
      std::make_shared<PopupAnalyticEvent>("regular_finish_dialog", "level_completed", ShowResult::Showed), true);
  dialog->ShowView(nullptr);
}

void LevelRegularService::OnTimeOut() {
  if (!_level) return;
  _isLevelEnded = true;
  SendLevelFinish("lose");
  _viewModelService->CreateAndShowIfNotExist<FailDialogViewModel>(nullptr);
}

void LevelRegularService::OnZoomChanged() {
  if (!_level) return;
  auto* controller = _level->RegularPresenter().Camera().CameraController();
  if (!controller) {
    platform::Log::Warning("[LevelRegularService] No camera controller: the zoom is not reported");
    return;
  }
  _analyticsService->SendEvent(
      std::make_shared<ZoomUseAnalyticEvent>(_level->RegularPresenter(), controller->Borders().GetCoordinatesFromImage()),
      true);
}

void LevelRegularService::Dispose() {
  if (!_level) return;
  // The leave event reads the level's counters, so it is built before anything of the level goes.
  std::shared_ptr<LevelFinishAnalyticEvent> leave;
  if (!_isLevelEnded) leave = std::make_shared<LevelFinishAnalyticEvent>(_level->RegularPresenter(), "leave");
  _levelConnections.Clear();
  if (leave) _analyticsService->SendEvent(std::move(leave), true);
  Release();
}

void LevelRegularService::Release() {
  _levelConnections.Clear();
  if (_gameScreen) _gameScreen->Dispose();
  _gameScreen.reset();
  _isLevelEnded = false;
  if (_effectRegistrator) _effectRegistrator->Dispose();
  _effectRegistrator.reset();
  _level = nullptr;
}

void LevelRegularService::SendLevelFinish(const char* result) {
  _analyticsService->SendEvent(std::make_shared<LevelFinishAnalyticEvent>(_level->RegularPresenter(), result), true);
}

}  // namespace game
