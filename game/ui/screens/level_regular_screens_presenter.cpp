/*
 * Opens and closes the screens of a regular level as the level service raises its events.
 * LevelShownHandler builds the state that the later handlers use: the watched level, the game
 * screen view model and the effect registrator. Release takes all three down again and serves as
 * the common exit for a new level, a released level and Dispose. The win path is the one that
 * waits, so it checks after the delay that its level is still the one on screen.
 */
#include "game/ui/screens/level_regular_screens_presenter.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_regular_drag_effect.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/level/fail_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "platform/app/log.h"
#include "platform/async/delay.h"
#include "platform/base/bind_weak.h"
#include "platform/base/tracked.h"

namespace game {

LevelRegularScreensPresenter::LevelRegularScreensPresenter(std::shared_ptr<LevelRegularService> levelRegularService,
                                                           std::shared_ptr<ViewModelService> viewModelService,
                                                           std::shared_ptr<IAnalyticsService> analyticsService)
    : _levelRegularService(ClassExtensions::ThrowIfNull(levelRegularService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

void LevelRegularScreensPresenter::Initialize() {
  // weak_from_this works once a shared_ptr owns the object, which is not yet so in the
  // constructor; that is why subscribing happens here. With a weak pointer the subscriptions do
  // not keep the presenter alive.
  std::weak_ptr<LevelRegularScreensPresenter> weak = weak_from_this();
  _serviceConnections += _levelRegularService->OnLevelShown.Subscribe(
      platform::BindWeak(weak, &LevelRegularScreensPresenter::LevelShownHandler));
  _serviceConnections += _levelRegularService->OnLevelStarted.Subscribe(
      platform::BindWeak(weak, [](LevelRegularScreensPresenter& self, const std::shared_ptr<RegularLevel>&) {
        self.LevelStartedHandler();
      }));
  _serviceConnections += _levelRegularService->OnLevelWon.Subscribe(
      platform::BindWeak(weak, &LevelRegularScreensPresenter::LevelWonHandler));
  _serviceConnections += _levelRegularService->OnLevelTimedOut.Subscribe(
      platform::BindWeak(weak, [](LevelRegularScreensPresenter& self, const std::shared_ptr<RegularLevel>&) {
        self.LevelTimedOutHandler();
      }));
  _serviceConnections += _levelRegularService->OnLevelReleased.Subscribe(
      platform::BindWeak(weak, &LevelRegularScreensPresenter::Release));
}

void LevelRegularScreensPresenter::Dispose() {
  // The connections go first, so that no level event can build a new screen after Release has
  // taken the old one down.
  _serviceConnections.Clear();
  Release();
}

void LevelRegularScreensPresenter::LevelShownHandler(const std::shared_ptr<RegularLevel>& level) {
  // Release also resets _level, so it has to run before the new level is stored.
  Release();
  _level = level;
  const std::shared_ptr<LevelRegularPresenter>& presenter = level->SharedRegularPresenter();
  _gameScreen = _viewModelService->GetOrCreateIfNotExist<GameScreenRegularViewModel>();
  _gameScreen->Initialize(presenter);
  _effectRegistrator = std::make_unique<LevelEffectRegistrator>();
  platform::gui::CanvasGroup* hud = DragFadedHud(_gameScreen->ModelView(), "LevelRegularScreensPresenter");
  // Without a canvas group to fade, the screen still opens and the registrator stays, merely
  // without a drag effect; the later Start, Complete and Dispose calls run on it as usual.
  if (!hud) return;
  _effectRegistrator->Registrate(
      platform::MakeSharedTracked<LevelRegularDragEffect>(&presenter->Camera().DragLogic(), hud));
}

void LevelRegularScreensPresenter::LevelStartedHandler() {
  // The registrator is null when no level is being shown, for example after a release.
  if (_effectRegistrator) _effectRegistrator->Start();
}

void LevelRegularScreensPresenter::LevelWonHandler(const std::shared_ptr<RegularLevel>& level) {
  auto dialog = _viewModelService->GetOrCreateIfNotExist<FinishRegularDialogViewModel>();
  // The dialog is made now and kept hidden; the waiting task owns a reference to it until the
  // delay has passed.
  dialog->EnableView(false);
  ShowFinishDialog(weak_from_this(), level, std::move(dialog)).Forget();
}

// Static, with its arguments taken by value, because the coroutine goes on after the caller has
// returned: its frame holds its own copies and no bare this. The presenter and the level are weak,
// so the wait prolongs neither life.
platform::async::Task<void> LevelRegularScreensPresenter::ShowFinishDialog(
    std::weak_ptr<LevelRegularScreensPresenter> weak, std::weak_ptr<RegularLevel> level,
    std::shared_ptr<FinishRegularDialogViewModel> dialog) {
  co_await platform::async::Delay(kFinishDialogDelay, platform::async::TimeKind::Scaled);
  // Locked after the wait and not before it; from here the strong reference keeps the presenter
  // alive to the end of the function.
  auto self = weak.lock();
  // A level left or replaced during the wait has nothing to finish; its dialog stays closed.
  if (!self || !self->IsShown(level) || dialog->IsDisposed()) co_return;
  if (self->_effectRegistrator) self->_effectRegistrator->Complete();
  self->HideHUD();
  self->_analyticsService->SendEvent(
      std::make_shared<PopupAnalyticEvent>(FinishRegularDialogViewModel::kPopupId, kFinishShowReason, ShowResult::Showed),
      true);
  dialog->ShowView(nullptr);
}

void LevelRegularScreensPresenter::LevelTimedOutHandler() {
  _viewModelService->CreateAndShowIfNotExist<FailDialogViewModel>(nullptr);
}

bool LevelRegularScreensPresenter::IsShown(const std::weak_ptr<RegularLevel>& level) const {
  auto shown = _level.lock();
  // The first test matters: with no level shown and an expired argument both sides lock to null
  // and would compare equal, which would pass for a match.
  return shown && shown == level.lock();
}

void LevelRegularScreensPresenter::HideHUD() {
  // The screen, its view and its regular content may each be absent; then there is no HUD to hide
  // and the call does nothing.
  game::GameScreen* screen = _gameScreen ? _gameScreen->ModelView() : nullptr;
  if (ContentRegular* content = screen ? screen->ContentRegular() : nullptr) content->HideHUD();
}

// May run repeatedly: the pointers are tested before use and reset afterwards, so a second call
// finds nothing to dispose. Once _level is reset, IsShown is false for whatever level a pending
// finish dialog asks about.
void LevelRegularScreensPresenter::Release() {
  if (_gameScreen) _gameScreen->Dispose();
  _gameScreen.reset();
  if (_effectRegistrator) _effectRegistrator->Dispose();
  _effectRegistrator.reset();
  _level.reset();
}

}  // namespace game
