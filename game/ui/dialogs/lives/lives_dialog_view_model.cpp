/*
 * Drives the lives dialog from the lives service, the saved lives record and the rewarded ad.
 * While the view shows, a one-second tick runs UpdateDialog, which picks a state and passes it to
 * SwitchState to lay the widgets out. Clicks come back through view events and lead to an ad, an
 * offer, a purchase or closing. The _closing flag ties these together: once it is set, further
 * clicks are ignored and every relayout turns the buttons off again.
 */
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"

#include "game/core/time/time_utils.h"
#include "game/economy/lives/lives_reasons.h"
#include "platform/app/log.h"

namespace game {

// The last two collaborators are stored without a null check because they are optional; the click
// handlers test them before use.
LivesDialogViewModel::LivesDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                           std::shared_ptr<LivesService> livesService,
                                           std::shared_ptr<LocalizationSystem> localizationSystem,
                                           std::shared_ptr<IRewardedPlacement> rewardedPlacement,
                                           std::shared_ptr<TickableService> tickableService,
                                           std::shared_ptr<IAnalyticsService> analyticsService,
                                           std::shared_ptr<IInfinityLivesOffer> infinityLivesOffer,
                                           std::shared_ptr<IAllLivesPurchase> allLivesPurchase)
    : ViewModelDialog<LivesDialog>(std::move(viewDialogService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _rewardedPlacement(ClassExtensions::ThrowIfNull(rewardedPlacement)),
      _tickableService(ClassExtensions::ThrowIfNull(tickableService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _infinityLivesOffer(std::move(infinityLivesOffer)),
      _allLivesPurchase(std::move(allLivesPurchase)) {}

// The timer text is translated once and reused on each tick. The lives record may be null: then
// there is no change subscription and the countdown reads as zero.
void LivesDialogViewModel::Initialize() {
  _timerText = _localizationSystem->Translate("ui.lives_dialog.timer");
  _lives = _gamePlayDataService->GamePlayData()->StorageData().Lives().GetData();
  if (_lives) _livesChanged = _lives->OnChanged.Subscribe(Weak(&LivesDialogViewModel::LivesChangedHandler));
  _adReady = _rewardedPlacement->OnLoadedAndReadyToShow.Subscribe(Weak(&LivesDialogViewModel::AdReadyHandler));
}

void LivesDialogViewModel::Dispose() {
  _livesChanged.Disconnect();
  _adReady.Disconnect();
  _secondsTick.Disconnect();
  ViewModelDialog::Dispose();
}

void LivesDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnGetFreeButtonClicked.Subscribe(Weak(&LivesDialogViewModel::GetFreeButtonClickedHandler));
  _viewConnections += view->OnGetFullButtonClicked.Subscribe(Weak(&LivesDialogViewModel::GetFullButtonClickedHandler));
  _viewConnections += view->OnBackButtonClicked.Subscribe(Weak(&LivesDialogViewModel::BackButtonClickedHandler));
}

// The click connections made in SubscribeView are dropped before the base class does its own part,
// the reverse of the order in which they were made.
void LivesDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

// Missing statistics count as nothing used yet. With a limit of 3, a counter of 2 still allows a
// free life and 3 does not.
bool LivesDialogViewModel::IsRewarderToday() const {
  auto stats = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData();
  return !stats || stats->ADSRewardedLivesInDay < kRewardedLivesPerDay;
}

void LivesDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view) return;
  // A hidden dialog stops ticking; showing it again subscribes afresh.
  if (!view->IsShowing()) {
    _secondsTick.Disconnect();
    return;
  }
  LivesChangedHandler();
  // The daily allowance is judged once per show, and the free-life click uses this stored answer
  // rather than reading the counter again.
  _isRewarder = IsRewarderToday();
  AdReadyHandler();
  _secondsTick = _tickableService->OnSecondsTick.Subscribe(Weak(&LivesDialogViewModel::UpdateDialog));
  // Called directly so the layout is right at once instead of after the first tick.
  UpdateDialog();
  // SwitchState returns early when the state has not changed, so its own check of _closing cannot
  // be relied on here.
  if (_closing) view->Interactable(false);
}

void LivesDialogViewModel::LivesChangedHandler() {
  if (auto* view = ModelView()) view->SetHearts(std::to_string(_livesService->LivesCount()));
}

void LivesDialogViewModel::AdReadyHandler() {
  if (auto* view = ModelView()) view->SetGetButtonReady(_rewardedPlacement->IsReady());
}

// Infinite lives are tested before full ones, so they win whatever the count is. The countdown is
// written on each pass that reaches it, because SwitchState does nothing while the state stays the
// same.
void LivesDialogViewModel::UpdateDialog() {
  auto* view = ModelView();
  if (!view) return;
  if (_livesService->IsInfiniteLives()) {
    SwitchState(Infinity);
    return;
  }
  if (_livesService->IsLivesFull()) {
    SwitchState(Full);
    return;
  }
  const double remaining = _lives ? static_cast<double>(_lives->remainingTime) : 0.0;
  view->SetTimer(TimeUtils::GetTimerFormatWithText(_timerText, TimeSpan(remaining)));
  SwitchState(_livesService->IsLivesEmpty() ? None : NotFull);
}

// Lays the widgets out only when the state really changes. Example: the first life recovers while
// the dialog is open, so state 2 becomes 1; the reset hides the effect and the refill button, the
// window goes from 1020 to 840, and timer and free life are revealed again.
void LivesDialogViewModel::SwitchState(State state) {
  auto* view = ModelView();
  if (!view || _stateDialog == state) return;
  _stateDialog = state;
  // The cases below only reveal widgets, so without this reset the parts of the previous state
  // would stay visible.
  view->ResetDialog();
  // These defaults serve both the full and the no-lives layouts; the other two cases replace them.
  const char* title = "ui.lives_dialog.title_more";
  const char* body = "ui.lives_dialog.body_more";
  switch (state) {
    case Infinity:
      view->SetDialogToSmall();
      view->ShowInfinityHeart();
      view->ShowOkButton();
      title = "ui.lives_dialog.title_infinity";
      body = "ui.lives_dialog.body_infinity";
      break;
    case Full:
      view->SetDialogToSmall();
      view->ShowOkButton();
      break;
    case NotFull:
      view->SetDialogToSmall();
      view->ShowTimer();
      view->ShowGetButton();
      title = "ui.lives_dialog.title";
      body = "ui.lives_dialog.body";
      break;
    case None:
    // UpdateDialog never passes Unset; it is the starting value, which makes the first real state
    // count as a change.
    case Unset:
      view->SetDialogToBig();
      view->ShowTimer();
      view->ShowEffect();
      view->ShowGetButton();
      view->ShowPriceButton();
      break;
  }
  view->SetTitle(_localizationSystem->Translate(title));
  view->SetBody(_localizationSystem->Translate(body));
  // A switch turns the buttons back on; a dialog already on its way out keeps them off.
  if (_closing) view->Interactable(false);
}

void LivesDialogViewModel::SendPopup(ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", result), true);
}

void LivesDialogViewModel::GetFreeButtonClickedHandler() {
  if (_closing) return;
  // Holds the model until the handler returns, even if a call below releases the last other owner.
  auto self = shared_from_this();
  // Sent before the allowance is checked, so a tap that ends in the offer is reported as a click
  // too.
  SendPopup(ShowResult::Clicked);
  if (!_isRewarder) {
    // The day's free lives are used up: the bundle offer instead, and the dialog stays.
    if (_infinityLivesOffer) {
      _infinityLivesOffer->ShowOffer("user");
    } else {
      platform::Log::Info("[LivesDialog] No infinite-lives offer is bound; the free life is used up today.");
    }
    return;
  }
  // Set before the ad starts: ticks may switch the layout while it runs, and this flag keeps the
  // buttons off through such a switch.
  _closing = true;
  if (auto* view = ModelView()) view->Interactable(false);
  _rewardedPlacement->Show(kRewardPlacement, Weak([](LivesDialogViewModel& model, bool rewarded) {
                             model.OnRewardedShown(rewarded);
                           }));
}

// Runs when the ad ends. Without a reward it only closes the dialog. Fullness is tested now and
// not at the click, since lives can recover while the ad plays.
void LivesDialogViewModel::OnRewardedShown(bool rewarded) {
  auto self = shared_from_this();
  if (rewarded) {
    if (_livesService->IsLivesFull()) {
      platform::Log::Warning(kCollisionWarning);
    } else {
      // With no statistics record the life is still given, just not counted.
      if (auto stats = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData()) {
        ++stats->ADSRewardedLives;
        ++stats->ADSRewardedLivesInDay;
      }
      _livesService->IncreaseLives(LivesReasons::REWARDED);
      // Saved after both the counters and the new life are in place, so one save follows the whole
      // change.
      _gamePlayDataService->Save();
    }
  }
  HideViewAndDispose(nullptr);
}

// With no purchase bound, the buttons come back on and _closing stays false, so the dialog remains
// usable. Otherwise the flag is set before the purchase starts, and the success callback closes
// the dialog.
void LivesDialogViewModel::GetFullButtonClickedHandler() {
  if (_closing) return;
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  SendPopup(ShowResult::Clicked);
  if (!_allLivesPurchase) {
    platform::Log::Info("[LivesDialog] No market is bound for the lives refill.");
    if (auto* view = ModelView()) view->Interactable(true);
    return;
  }
  _closing = true;
  _allLivesPurchase->BuyAllLives(Weak([](LivesDialogViewModel& model) { model.HideViewAndDispose(nullptr); }));
}

void LivesDialogViewModel::BackButtonClickedHandler() {
  if (_closing) return;
  // Raised before anything else, so a second tap cannot send another Closed event or hide the
  // dialog twice.
  _closing = true;
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  SendPopup(ShowResult::Closed);
  HideViewAndDispose(nullptr);
}

}  // namespace game
