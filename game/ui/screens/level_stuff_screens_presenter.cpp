/*
 * Runs the screens of a hidden-stuff level from the level service's events. LevelShownHandler
 * stores the level, the game screen and the effects, and Release drops them together. A win goes
 * through the dialog twice: first it is made hidden so that the picture has a place to fly to,
 * then it is shown when the animation reports its end. A failure goes through a delayed call
 * instead. Both of these finish long after their event, so their callbacks hold weak pointers and
 * ask IsShown before touching the screen.
 */
#include "game/ui/screens/level_stuff_screens_presenter.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/camera/level_stuff_drag_effect.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/tracked.h"
#include "platform/gui/rect_transform.h"

namespace game {

LevelStuffScreensPresenter::LevelStuffScreensPresenter(std::shared_ptr<LevelStuffService> levelStuffService,
                                                       std::shared_ptr<ViewModelService> viewModelService,
                                                       std::shared_ptr<SVGManager> svgManager,
                                                       std::shared_ptr<IDelayedCallService> delayedCallService,
                                                       std::shared_ptr<GameManager> gameManager)
    : _levelStuffService(ClassExtensions::ThrowIfNull(levelStuffService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _svgManager(ClassExtensions::ThrowIfNull(svgManager)),
      _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)) {}

void LevelStuffScreensPresenter::Initialize() {
  // Taken here and not in the constructor, since weak_from_this needs a shared_ptr that already
  // owns the presenter. The handlers it is bound to do not prolong the presenter's life.
  std::weak_ptr<LevelStuffScreensPresenter> weak = weak_from_this();
  _serviceConnections += _levelStuffService->OnLevelShown.Subscribe(
      platform::BindWeak(weak, &LevelStuffScreensPresenter::LevelShownHandler));
  _serviceConnections += _levelStuffService->OnLevelStarted.Subscribe(
      platform::BindWeak(weak, [](LevelStuffScreensPresenter& self, const std::shared_ptr<StuffLevel>&) {
        self.LevelStartedHandler();
      }));
  _serviceConnections += _levelStuffService->OnLevelWon.Subscribe(
      platform::BindWeak(weak, &LevelStuffScreensPresenter::LevelWonHandler));
  _serviceConnections += _levelStuffService->OnLevelFailed.Subscribe(
      platform::BindWeak(weak, &LevelStuffScreensPresenter::LevelFailedHandler));
  _serviceConnections += _levelStuffService->OnLevelReleased.Subscribe(
      platform::BindWeak(weak, &LevelStuffScreensPresenter::Release));
}

void LevelStuffScreensPresenter::Dispose() {
  // Unsubscribing comes before Release, so that a late event cannot set up another screen during
  // or after the teardown.
  _serviceConnections.Clear();
  Release();
}

void LevelStuffScreensPresenter::LevelShownHandler(const std::shared_ptr<StuffLevel>& level) {
  // Has to precede the assignment below, because Release clears _level as well as the old screen
  // and effects.
  Release();
  _level = level;
  const std::shared_ptr<LevelStuffPresenter>& presenter = level->SharedStuffPresenter();
  _gameScreen = _viewModelService->GetOrCreateIfNotExist<GameScreenStuffViewModel>();
  _gameScreen->Initialize(presenter);
  _effectRegistrator = std::make_unique<LevelEffectRegistrator>();
  platform::gui::CanvasGroup* hud = DragFadedHud(_gameScreen->ModelView(), "LevelStuffScreensPresenter");
  // With no canvas group there is nothing to fade: the level plays on with a registrator that
  // holds no drag effect.
  if (!hud) return;
  CameraDragLogic* drag = &presenter->Camera().DragLogic();
  // Unlike the fade of the regular level, this effect also takes the SVG manager, through which
  // the goal previews over the canvas are reached.
  _effectRegistrator->Registrate(platform::MakeSharedTracked<LevelStuffDragEffect>(drag, hud, _svgManager));
}

void LevelStuffScreensPresenter::LevelStartedHandler() {
  if (_effectRegistrator) _effectRegistrator->Start();
}

void LevelStuffScreensPresenter::LevelWonHandler(const std::shared_ptr<StuffLevel>& level) {
  auto dialog = _viewModelService->GetOrCreateIfNotExist<FinishStuffDialogViewModel>();
  // The dialog must exist before the animation starts, because its view supplies the target, but
  // it must not be seen yet.
  dialog->EnableView(false);
  // Both are filled in by WinAnimationTarget on either of its paths, so they are set by the time
  // the animation reads them.
  platform::Rect zone;
  platform::Vector3 shine;
  WinAnimationTarget(*level, dialog->ModelView(), zone, shine);
  // The callbacks capture the presenter and the level weakly: a running animation keeps neither
  // alive, and a callback that comes after the presenter is gone does nothing.
  std::weak_ptr<LevelStuffScreensPresenter> weak = weak_from_this();
  std::weak_ptr<StuffLevel> won = level;
  level->StuffPresenter()
      .ViewModel()
      .CompleteEnvironment(
          zone, shine,
          [weak, won] {
            if (auto self = weak.lock()) self->WinAnimationStarted(won);
          },
          [weak, won] {
            if (auto self = weak.lock()) self->ShowFinishDialog(won);
          })
      .Forget();
}

// Gives the won picture its destination. The dialog, its animation zone and the zone's
// RectTransform may each be missing, and one gap is enough to choose the fallback.
void LevelStuffScreensPresenter::WinAnimationTarget(const StuffLevel& level, const FinishStuffDialog* dialog,
                                                    platform::Rect& zone, platform::Vector3& shine) {
  const auto* rect = dialog && dialog->AnimationZone()
                         ? dialog->AnimationZone()->gameObject().GetComponent<platform::gui::RectTransform>()
                         : nullptr;
  if (!rect) {
    // Without the dialog's zone the picture settles in its own frame, so the win still ends.
    platform::Log::Warning("[LevelStuffScreensPresenter] The finish dialog has no animation zone: "
                           "the picture settles where it is");
    zone = level.StuffPresenter().Shape().Rect();
    // The shine point becomes the centre of the picture's own rectangle: with x = 2, y = 1, width
    // = 6 and height = 4 it lies at (5, 3, 0).
    shine = {zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f, 0.0f};
    return;
  }
  zone = rect->WorldBounds();
  shine = dialog->GetWorldShinePoint();
}

void LevelStuffScreensPresenter::WinAnimationStarted(const std::weak_ptr<StuffLevel>& level) {
  // If the player has moved on to another level, _effectRegistrator and _gameScreen belong to that
  // one, and going on would end its effects and hide its HUD.
  if (!IsShown(level)) return;
  if (_effectRegistrator) _effectRegistrator->Complete();
  HideHUD();
}

void LevelStuffScreensPresenter::ShowFinishDialog(const std::weak_ptr<StuffLevel>& level) {
  if (!IsShown(level)) return;
  // The dialog is asked for again by type instead of being captured at the win, so the animation's
  // callback holds no reference to it.
  _viewModelService->GetOrCreateIfNotExist<FinishStuffDialogViewModel>()->ShowView(nullptr);
}

void LevelStuffScreensPresenter::LevelFailedHandler(const std::shared_ptr<StuffLevel>& level) {
  std::weak_ptr<LevelStuffScreensPresenter> weak = weak_from_this();
  std::weak_ptr<StuffLevel> failed = level;
  // No handle to the call is kept, so Release does not cancel it; OpenFailDialog decides, when the
  // call fires, whether the dialog is still wanted.
  _delayedCallService->DelayedCallAsync(kFailDialogDelay, [weak, failed] {
    if (auto self = weak.lock()) self->OpenFailDialog(failed);
  });
}

void LevelStuffScreensPresenter::OpenFailDialog(const std::weak_ptr<StuffLevel>& level) {
  // The call outlives its level: a level left, replaced, restored or under the menu gets no dialog.
  auto failed = level.lock();
  // The locked pointer is held through the next line, which reads the level's gameplay. IsShown
  // alone would not give access to the level.
  if (!failed || !IsShown(failed)) return;
  // Both states are read when the delay ends and not when the level failed, since either can
  // change in between: a restored level is no longer ended, and the player may have left gameplay.
  if (!failed->StuffGameplay().IsEnded() || !_gameManager->IsGameplay()) return;
  _viewModelService->CreateAndShowIfNotExist<FailStuffDialogViewModel>(nullptr);
}

bool LevelStuffScreensPresenter::IsShown(const std::weak_ptr<StuffLevel>& level) const {
  auto shown = _level.lock();
  // Two empty pointers would compare equal, so a shown level is required first; after Release the
  // answer is false for any argument.
  return shown && shown == level.lock();
}

void LevelStuffScreensPresenter::HideHUD() {
  // A missing screen, view or content skips the content's fade alone; the SVG images below are
  // hidden in either case.
  game::GameScreen* screen = _gameScreen ? _gameScreen->ModelView() : nullptr;
  if (ContentStuff* content = screen ? screen->ContentStuff() : nullptr) content->HideHUD();
  // The goal previews are sprites over the canvas: the content's fade does not reach them.
  _svgManager->HideSVGImages();
}

// Safe to repeat, because each pointer is tested before use and reset after it. Resetting _level
// is what makes pending win and fail callbacks give up.
void LevelStuffScreensPresenter::Release() {
  if (_gameScreen) _gameScreen->Dispose();
  _gameScreen.reset();
  if (_effectRegistrator) _effectRegistrator->Dispose();
  _effectRegistrator.reset();
  _level.reset();
}

}  // namespace game
