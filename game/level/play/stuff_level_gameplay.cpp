/*
 * Turns item taps and missed taps into finds, shakes, lost lives and the end of the level.
 * OnItemSelected judges a tap against the picture's goals and hands it to Found, to a shake or to
 * DenyWithMiss, whose manual miss leads to OnMissClicked, where a life is taken. The flags
 * _isEnded and _isFailed tie these paths together: both tap handlers stop on the first, and
 * OnLivesChanged clears the two only after a loss. Initialize must run before a tap arrives, since
 * the handlers read _presenter.
 */
#include "game/level/play/stuff_level_gameplay.h"

#include <algorithm>

#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_analytics_parameters.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/services/analytics/find_item_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

namespace {

// Compares addresses, so an equal-looking item is no match and a null entry never matches.
bool Holds(const StuffGoal& goal, const LevelStuffItem& item) {
  return std::any_of(goal.goals.begin(), goal.goals.end(), [&](const auto& entry) { return entry.Get() == &item; });
}

// Null entries are skipped, so a goal that is empty or lists only nulls counts as done and cannot
// block the goals after it.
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
    : LevelTapGameplay(std::move(gameService), std::move(missClickSettings), std::move(crossVFXService),
                       std::move(adSystem), std::move(viewDialogService), std::move(analyticsService)),
      _stuffVSFXService(std::move(stuffVSFXService)) {
  // The members are checked because the parameters have already been moved from.
  ThrowIfAnyNull(_gameService, _missClickSettings, _stuffVSFXService, _crossVFXService, _adSystem, _viewDialogService,
                 _analyticsService);
}

StuffLevelGameplay& StuffLevelGameplay::Initialize(std::shared_ptr<LevelStuffPresenter> presenter) {
  // The parameter is moved away here, so the subscription below has to go through _presenter.
  Attach(std::move(presenter), "[StuffLevelGameplay] Initialize was called twice.");
  // The model is the presenter's too and may raise while the gameplay is being torn down.
  _connections += _presenter->Model().LivesCount().OnChanged.Subscribe(
      platform::BindWeak(this, &StuffLevelGameplay::OnLivesChanged));
  return *this;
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
  // Leaving before selection is switched off matters: a return after that point would leave the
  // picture deaf to taps.
  if (!image) return;
  // Keep the presenter alive, and watch this gameplay, through the handlers below: a handler of
  // OnFailed or of the gate may stop the level.
  std::shared_ptr<LevelStuffPresenter> presenter = _presenter;
  platform::Ref<LevelGameplay> self(this);
  LevelSelection& selection = presenter->LevelSelection();
  selection.EnableSelection(false);

  // With goals {a, b} and {c} and only a collected, the first goal is current: b is found and c
  // shakes. Once b is collected too, {c} becomes current. The tapped item is uncollected, so a
  // goal listing it is open by definition; the last branch therefore means that no goal lists it.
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

  // Reached after the find or miss has taken effect. On a win selection stays off; otherwise it
  // comes back on even after a loss, where _isEnded blocks the taps until lives are restored.
  if (!presenter->IsCompleted()) {
    selection.EnableSelection(true);
    // A miss that took the last life ended the level: no gate after the loss.
    if (!_isEnded) _gameService->CollectLevelItem();
    return;
  }
  // Both flags are settled before the event, and with _isFailed false a later change of lives
  // cannot reopen a won level.
  _isEnded = true;
  _isFailed = false;
  OnCompleted.Raise();
}

void StuffLevelGameplay::Found(LevelStuffItem& item, platform::Vector3 point) {
  _stuffVSFXService->PlayCollectStuff(item, kLevelItemSelectedGoal);
  const platform::Vector2 at = ToPicturePoint(point);
  _analyticsService->SendEvent(
      std::make_shared<FindItemAnalyticEvent>(LevelAnalyticsParameters::FindItem(*_presenter, item, at.x, at.y)), true);
  _statistics->FoundItemTime = 0;
}

// The miss can end the level and raise OnFailed before this returns, which is why OnItemSelected
// checks itself again afterwards.
void StuffLevelGameplay::DenyWithMiss(LevelStuffItem& item, platform::Vector3 point) {
  _stuffVSFXService->PlayDenyStuff(item, kLevelItemSelectedSet);
  _presenter->LevelSelection().TouchMissClickLogic().MissClickManual(point);
}

void StuffLevelGameplay::OnMissClicked(platform::Vector3 point) {
  if (_isEnded) return;
  _crossVFXService->PlayCrossVFX(point, _presenter->GetCrossScale(), "");
  SendMissClick(point, 0.0f);
  Value<int>& lives = _presenter->Model().LivesCount();
  // From 2 lives the count drops to 1 and play goes on; from 1 it drops to 0 and the level is
  // lost. _isFailed is still false during this write, so OnLivesChanged does nothing with it.
  lives.SetCurrentValue(lives.CurrentValue() - 1);
  if (lives.CurrentValue() > 0) return;
  // Set before the event, so a handler that restores lives at once is seen by OnLivesChanged as
  // reviving a failed level.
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

}  // namespace game
