/*
 * Connects a presenter's touch events to cross effects, miss-click analytics and statistics for
 * both level kinds. Attach has to come first: the handlers use the presenter, and the tick does
 * nothing until the statistics pointer is set. Blocked touches are answered here with penalty 0,
 * while item taps and misses go to the derived class. Dispose ends the tick and the subscriptions
 * but keeps the presenter, so a disposed gameplay cannot be attached again.
 */
#include "game/level/play/level_tap_gameplay.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

template <class Presenter>
LevelTapGameplay<Presenter>::LevelTapGameplay(std::shared_ptr<ICollectLevelItem> gameService,
                                              std::shared_ptr<MissClickSettings> missClickSettings,
                                              std::shared_ptr<CrossVFXService> crossVFXService,
                                              std::shared_ptr<IAdShowState> adSystem,
                                              std::shared_ptr<IDialogsShowState> viewDialogService,
                                              std::shared_ptr<IAnalyticsService> analyticsService)
    : _gameService(std::move(gameService)),
      _missClickSettings(std::move(missClickSettings)),
      _crossVFXService(std::move(crossVFXService)),
      _adSystem(std::move(adSystem)),
      _viewDialogService(std::move(viewDialogService)),
      _analyticsService(std::move(analyticsService)) {}

template <class Presenter>
LevelTapGameplay<Presenter>::~LevelTapGameplay() {
  Dispose();
}

template <class Presenter>
void LevelTapGameplay<Presenter>::Attach(std::shared_ptr<Presenter> presenter, const char* twiceMessage) {
  // Both tests run before any member changes, so a call that throws leaves an earlier attachment
  // as it was.
  ClassExtensions::ThrowIfNull(presenter);
  if (_presenter) throw platform::InvalidOperationException(twiceMessage);
  _presenter = std::move(presenter);
  // Points into the presenter, so it stays valid only while _presenter holds that object.
  _statistics = &_presenter->LevelStatistics();
  TouchSelectionLogic& selection = _presenter->LevelSelection().TouchSelectionLogic();
  // OnItemSelected and OnMissClicked are pure virtual here; the member pointers dispatch to the
  // derived class's overrides.
  _connections += selection.OnItemSelected.Subscribe(platform::BindWeak(this, &LevelTapGameplay::OnItemSelected));
  _connections += selection.OnBlockClicked.Subscribe(platform::BindWeak(this, &LevelTapGameplay::OnBlockClicked));
  _connections += selection.OnTouchBlocked.Subscribe(platform::BindWeak(this, &LevelTapGameplay::OnTouchBlocked));
  _connections += _presenter->LevelSelection().TouchMissClickLogic().OnMissClicked.Subscribe(
      platform::BindWeak(this, &LevelTapGameplay::OnMissClicked));
}

template <class Presenter>
void LevelTapGameplay<Presenter>::Dispose() {
  StopGameTimer();
  _connections.Clear();
}

template <class Presenter>
void LevelTapGameplay<Presenter>::OnGameplayTimerTick() {
  if (!_statistics) return;
  _statistics->GameplayTimeOnLevel += 1;
  // Of 10 ticks with 3 under a dialog or an ad, GameplayTimeOnLevel gains 10 and FoundItemTime 7.
  if (!_adSystem->IsShowing() && _viewDialogService->IsAllHided()) _statistics->FoundItemTime += 1;
}

template <class Presenter>
platform::Vector2 LevelTapGameplay<Presenter>::ToPicturePoint(platform::Vector3 point) const {
  const platform::Vector3 size = _presenter->Shape().Size();
  // Adding half the size moves the origin from the centre to the corner: in a 20 by 30 picture
  // (-10, -15) becomes (0, 0) and (4, 5) becomes (14, 20). The z coordinate is dropped.
  return {point.x + size.x / 2.0f, point.y + size.y / 2.0f};
}

template <class Presenter>
void LevelTapGameplay<Presenter>::OnTouchBlocked(platform::Vector3 point) {
  // LevelSelection times its block with the same settings field, so the bar and the block get
  // equal durations when both are given the same settings.
  _crossVFXService->PlayCrossBarVFX(point, _presenter->GetCrossScale(), _missClickSettings->CrossBarDuration);
  SendMissClick(point, 0.0f);
}

template <class Presenter>
void LevelTapGameplay<Presenter>::OnBlockClicked(platform::Vector3 point) {
  _crossVFXService->ShakeLastCross();
  SendMissClick(point, 0.0f);
}

template <class Presenter>
void LevelTapGameplay<Presenter>::SendMissClick(platform::Vector3 point, float penalty) {
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<MissClickAnalyticEvent>(
                                   LevelAnalyticsParameters::MissClick(*_presenter, at.x, at.y, penalty)),
                               true);
}

// The member definitions live in this file, so another presenter type needs its own instantiation
// here or it will not link.
template class LevelTapGameplay<LevelRegularPresenter>;
template class LevelTapGameplay<LevelStuffPresenter>;

}  // namespace game
