#include "game/level/play/stuff_level_gameplay.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "game/services/analytics/miss_click_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace game {

namespace {

bool Holds(const StuffGoal& goal, const LevelStuffItem& item) {
  return std::any_of(goal.goals.begin(), goal.goals.end(), [&](const auto& entry) { return entry.Get() == &item; });
}

bool IsOpen(const StuffGoal& goal) {
  return std::any_of(goal.goals.begin(), goal.goals.end(), [](const auto& entry) { return entry && !entry->IsCollected(); });
}

}  // namespace

StuffLevelGameplay::StuffLevelGameplay(std::shared_ptr<ICollectLevelItem> gameService,
                                       std::shared_ptr<MissClickSettings> missClickSettings,
                                       std::shared_ptr<StuffVSFXService> stuffVSFXService,
                                       std::shared_ptr<CrossVFXService> crossVFXService,
                                       std::shared_ptr<IAdShowState> adSystem,
                                       std::shared_ptr<IDialogsShowState> viewDialogService,
                                       std::shared_ptr<IAnalyticsService> analyticsService)
    : _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _missClickSettings(ClassExtensions::ThrowIfNull(missClickSettings)),
      _stuffVSFXService(ClassExtensions::ThrowIfNull(stuffVSFXService)),
      _crossVFXService(ClassExtensions::ThrowIfNull(crossVFXService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

StuffLevelGameplay::~StuffLevelGameplay() { Dispose(); }

StuffLevelGameplay& StuffLevelGameplay::Initialize(std::shared_ptr<LevelStuffPresenter> presenter) {
  if (!presenter) throw platform::ArgumentNullException("presenter");
  if (_presenter) throw platform::InvalidOperationException("[StuffLevelGameplay] Initialize was called twice.");
  _presenter = std::move(presenter);
  _statistics = &_presenter->LevelStatistics();
  // The handlers reach this gameplay through a weak handle: the touch logics and the model are the
  // presenter's and may raise while the gameplay is being torn down.
  platform::Ref<LevelGameplay> self(this);
  auto as = [self] { return static_cast<StuffLevelGameplay*>(self.Get()); };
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
  _connections += _presenter->Model().LivesCount().OnChanged.Subscribe([as] {
    if (auto* gameplay = as()) gameplay->OnLivesChanged();
  });
  return *this;
}

void StuffLevelGameplay::Dispose() {
  StopGameTimer();
  _connections.Clear();
}

void StuffLevelGameplay::OnGameplayTimerTick() {
  if (!_statistics) return;
  _statistics->GameplayTimeOnLevel += 1;
  if (!_adSystem->IsShowing() && _viewDialogService->IsAllHided()) _statistics->FoundItemTime += 1;
}

platform::Vector2 StuffLevelGameplay::ToPicturePoint(platform::Vector3 point) const {
  const platform::Vector3 size = _presenter->Shape().Size();
  return {point.x + size.x / 2.0f, point.y + size.y / 2.0f};
}

void StuffLevelGameplay::OnItemSelected(SelectableItem& item, platform::Vector3 point) {
  // An ended level takes no more taps: without this a tap after the loss could still win it.
  if (_isEnded) return;
  auto* stuffItem = dynamic_cast<LevelStuffItem*>(&item);
  if (!stuffItem) {
    platform::Log::Warning("[StuffLevelGameplay] A selected item is not a LevelStuffItem; the tap is ignored.");
    return;
  }
  if (stuffItem->IsCollected()) return;
  LevelStuffImage* image = _presenter->Image();
  if (!image) return;
  // Keep the presenter alive, and watch this gameplay, through the handlers below: a handler of
  // OnFailed or of the gate may stop the level.
  std::shared_ptr<LevelStuffPresenter> presenter = _presenter;
  platform::Ref<LevelGameplay> self(this);
  LevelSelection& selection = presenter->LevelSelection();
  selection.EnableSelection(false);

  if (image->isStepByStep) {
    const StuffGoal* current = nullptr;
    bool heldByOpenGoal = false;
    for (const StuffGoal& goal : image->goals) {
      if (!IsOpen(goal)) continue;
      if (!current) current = &goal;
      if (Holds(goal, *stuffItem)) heldByOpenGoal = true;
    }
    if (current && Holds(*current, *stuffItem)) {
      Found(*stuffItem, point);
    } else if (heldByOpenGoal) {
      _stuffVSFXService->PlayShakeStuff(*stuffItem);
    } else {
      DenyWithMiss(*stuffItem, point);
    }
  } else {
    const bool held = std::any_of(image->goals.begin(), image->goals.end(),
                                  [&](const StuffGoal& goal) { return Holds(goal, *stuffItem); });
    if (held) {
      Found(*stuffItem, point);
    } else {
      DenyWithMiss(*stuffItem, point);
    }
  }
  if (!self) return;

  if (!presenter->IsCompleted()) {
    selection.EnableSelection(true);
    // A miss that took the last life ended the level: no gate after the loss.
    if (!_isEnded) _gameService->CollectLevelItem();
    return;
  }
  _isEnded = true;
  _isFailed = false;
  OnCompleted.Raise();
}

void StuffLevelGameplay::Found(LevelStuffItem& item, platform::Vector3 point) {
  _stuffVSFXService->PlayCollectStuff(item, kLevelItemSelectedGoal);
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<FindItemAnalyticEvent>(*_presenter, item, at.x, at.y), true);
  _statistics->FoundItemTime = 0;
}

void StuffLevelGameplay::DenyWithMiss(LevelStuffItem& item, platform::Vector3 point) {
  _stuffVSFXService->PlayDenyStuff(item, kLevelItemSelectedSet);
  _presenter->LevelSelection().TouchMissClickLogic().MissClickManual(point);
}

void StuffLevelGameplay::OnMissClicked(platform::Vector3 point) {
  if (_isEnded) return;
  _crossVFXService->ShowCross(point, _presenter->GetCrossScale(), "");
  SendMissClick(point);
  Value<int>& lives = _presenter->Model().LivesCount();
  lives.SetCurrentValue(lives.CurrentValue() - 1);
  if (lives.CurrentValue() > 0) return;
  _isEnded = true;
  _isFailed = true;
  OnFailed.Raise();
}

void StuffLevelGameplay::OnLivesChanged() {
  // The rewarded restore of the fail dialog: a failed level plays on with its lives back.
  if (_isFailed && _presenter->Model().LivesCount().CurrentValue() > 0) {
    _isFailed = false;
    _isEnded = false;
  }
}

void StuffLevelGameplay::OnTouchBlocked(platform::Vector3 point) {
  _crossVFXService->ShowCrossBar(point, _presenter->GetCrossScale(), _missClickSettings->CrossBarDuration);
  SendMissClick(point);
}

void StuffLevelGameplay::OnBlockClicked(platform::Vector3 point) {
  _crossVFXService->ShakeLastCross();
  SendMissClick(point);
}

void StuffLevelGameplay::SendMissClick(platform::Vector3 point) {
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(std::make_shared<MissClickAnalyticEvent>(*_presenter, at.x, at.y, 0.0f), true);
}

}  // namespace game
