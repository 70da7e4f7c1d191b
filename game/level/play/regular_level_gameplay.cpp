#include "game/level/play/regular_level_gameplay.h"

#include "game/core/class_extensions.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_timer.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

RegularLevelGameplay::RegularLevelGameplay(std::shared_ptr<ICollectLevelItem> gameService,
                                           std::shared_ptr<MissClickSettings> missClickSettings,
                                           std::shared_ptr<CrossVFXService> crossVFXService,
                                           std::shared_ptr<RegularVSFXService> regularVSFXService,
                                           std::shared_ptr<IAdShowState> adSystem,
                                           std::shared_ptr<IDialogsShowState> viewDialogService,
                                           std::shared_ptr<IAnalyticsService> analyticsService)
    : _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _missClickSettings(ClassExtensions::ThrowIfNull(missClickSettings)),
      _crossVFXService(ClassExtensions::ThrowIfNull(crossVFXService)),
      _regularVSFXService(ClassExtensions::ThrowIfNull(regularVSFXService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

RegularLevelGameplay::~RegularLevelGameplay() { Dispose(); }

RegularLevelGameplay& RegularLevelGameplay::Initialize(std::shared_ptr<LevelRegularPresenter> presenter) {
  if (!presenter) throw platform::ArgumentNullException("presenter");
  if (_presenter) throw platform::InvalidOperationException("[RegularLevelGameplay] Initialize was called twice.");
  _presenter = std::move(presenter);
  _statistics = &_presenter->LevelStatistics();
  // The handlers reach this gameplay through a weak handle: the touch logics are the presenter's and
  // may raise while the gameplay is being torn down.
  platform::Ref<LevelGameplay> self(this);
  auto as = [self] { return static_cast<RegularLevelGameplay*>(self.Get()); };
  TouchSelectionLogic& selection = _presenter->LevelSelection().TouchSelectionLogic();
  _connections += selection.OnItemSelected.Subscribe([as](SelectableItem& item, platform::Vector3 point) {
    if (auto* gameplay = as()) gameplay->OnItemSelected(item, point);
  });
  _connections += selection.OnBlockClicked.Subscribe([as](platform::Vector3 point) {
    if (auto* gameplay = as()) gameplay->OnBlockClicked(point);
  });
  _connections += selection.OnTouchBlocked.Subscribe([as](platform::Vector3 point) {
    if (auto* gameplay = as()) gameplay->OnTouchBlocked(point);
  });
  _connections += _presenter->LevelSelection().TouchMissClickLogic().OnMissClicked.Subscribe(
      [as](platform::Vector3 point) {
        if (auto* gameplay = as()) gameplay->OnMissClicked(point);
      });
  return *this;
}

void RegularLevelGameplay::Dispose() {
  StopGameTimer();
  _connections.Clear();
}

void RegularLevelGameplay::OnGameplayTimerTick() {
  if (!_statistics) return;
  _statistics->GameplayTimeOnLevel += 1;
  if (!_adSystem->IsShowing() && _viewDialogService->IsAllHided()) _statistics->FoundItemTime += 1;
}

platform::Vector2 RegularLevelGameplay::ToPicturePoint(platform::Vector3 point) const {
  const platform::Vector3 size = _presenter->Shape().Size();
  return {point.x + size.x / 2.0f, point.y + size.y / 2.0f};
}

void RegularLevelGameplay::OnItemSelected(SelectableItem& item, platform::Vector3 point) {
  if (_presenter->Timer().RemainingTime() < kMinimumTimeToFind) return;
  auto* levelItem = dynamic_cast<LevelItem*>(&item);
  if (!levelItem) {
    platform::Log::Warning("[RegularLevelGameplay] A selected item is not a LevelItem; the tap is ignored.");
    return;
  }
  if (levelItem->IsCollected()) return;
  // Keep the presenter alive through the handlers below, which may stop the level.
  std::shared_ptr<LevelRegularPresenter> presenter = _presenter;
  levelItem->Collect();
  LevelRegularModel& model = presenter->Model();
  model.ItemsFounded().SetCurrentValue(model.ItemsFounded().CurrentValue() + 1);
  _regularVSFXService->PlayCollectRegular(*levelItem, model);
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<FindItemAnalyticEvent>(*presenter, *levelItem, at.x, at.y), true);
  _statistics->FoundItemTime = 0;
  if (!presenter->IsCompleted()) {
    _gameService->CollectLevelItem();
    return;
  }
  OnCompleted.Raise();
}

void RegularLevelGameplay::OnMissClicked(platform::Vector3 point) {
  LevelTimer& timer = _presenter->Timer();
  const float scale = _presenter->GetCrossScale();
  if (timer.IsCanPenalty()) {
    const int penalty = _missClickSettings->PenaltyTime;
    _statistics->PenaltyTime += penalty;
    timer.Penalty(static_cast<float>(penalty));
    _crossVFXService->ShowCross(point, scale, platform::Format("-{0}", penalty));
    SendMissClick(point, static_cast<float>(penalty));
    return;
  }
  _crossVFXService->ShowCross(point, scale, "");
  SendMissClick(point, 0.0f);
}

void RegularLevelGameplay::OnTouchBlocked(platform::Vector3 point) {
  _crossVFXService->ShowCrossBar(point, _presenter->GetCrossScale(), _missClickSettings->CrossBarDuration);
  SendMissClick(point, 0.0f);
}

void RegularLevelGameplay::OnBlockClicked(platform::Vector3 point) {
  _crossVFXService->ShakeLastCross();
  SendMissClick(point, 0.0f);
}

void RegularLevelGameplay::SendMissClick(platform::Vector3 point, float penalty) {
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<MissClickAnalyticEvent>(*_presenter, at.x, at.y, penalty), true);
}

}  // namespace game
