/*
 * Runs one rate-us prompt from show to close. Showing it books the show and resets the rating,
 * star taps move the rating, and the rate or maybe-later button ends the prompt through Close.
 * Both endings share the _closing flag, which is set once and never cleared here, so a model
 * reports a single outcome.
 */
#include "game/ui/dialogs/rate_us/rate_us_dialog_view_model.h"

#include "game/core/time/timestamp.h"
#include "game/services/analytics/rate_us_analytic_event.h"

namespace game {

RateUsDialogViewModel::RateUsDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                             std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                             std::shared_ptr<IAnalyticsService> analyticsService,
                                             std::shared_ptr<IRateUsService> rateUsService,
                                             std::shared_ptr<INTPService> ntpService,
                                             std::shared_ptr<RateUsManager> rateUsManager)
    : ViewModelDialog<RateUsDialog>(std::move(viewDialogService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _rateUsService(ClassExtensions::ThrowIfNull(rateUsService)),
      _ntpService(ClassExtensions::ThrowIfNull(ntpService)),
      _rateUsManager(std::move(rateUsManager)) {}

// Runs after the base class has subscribed; UnSubscribeView undoes the two in reverse order. The
// connections are collected in _viewConnections so that they can be dropped together.
void RateUsDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnStarClicked.Subscribe(Weak(&RateUsDialogViewModel::StarClickedHandler));
  _viewConnections += view->OnRateUsButtonClicked.Subscribe(Weak(&RateUsDialogViewModel::RateUsButtonClickedHandler));
  _viewConnections += view->OnBackButtonClicked.Subscribe(Weak(&RateUsDialogViewModel::BackButtonClickedHandler));
}

void RateUsDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void RateUsDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  // Hiding also lands here, and only a showing view may go on; otherwise closing would book a
  // second show.
  if (!view || !view->IsShowing()) return;
  view->DoMaybeLater();
  // No second rate-us in this run.
  if (_rateUsManager) _rateUsManager->SetIsNeedToShowRateUsDialog(false);
  // Booked on show rather than on an answer, so a prompt put off with maybe later counts as well.
  auto& fast = *_gamePlayDataService->GameFastData();
  fast.SetRateUsTimeStamp(static_cast<float>(Timestamp::GetTimestamp(_ntpService->UtcNow())));
  fast.SetRateUsShowCount(fast.RateUsShowCount() + 1);
  // -1 means no star chosen. It blocks the rate handler and, passed to the view, swaps in the
  // disabled button.
  _currentRate = -1;
  view->UpdateRateUs(-1);
}

void RateUsDialogViewModel::StarClickedHandler(int index) {
  // Once an answer is given the rating is frozen, so a late star tap can't change it or relight
  // the stars.
  if (_closing) return;
  _currentRate = index;
  if (auto* view = ModelView()) view->UpdateRateUs(index);
}

void RateUsDialogViewModel::RateUsButtonClickedHandler() {
  if (_closing || _currentRate < 0) return;
  _closing = true;
  // Keeps the model alive until the handler returns, even if closing releases the last other
  // reference to it.
  auto self = shared_from_this();
  _gamePlayDataService->GameFastData()->SetIsGameRated(true);
  // The index counts from 0 and the event from 1: the fourth star is index 3 and is sent as 4.
  // That leaves 0 free for maybe later.
  _analyticsService->SendEvent(std::make_shared<RateUsAnalyticEvent>(kShowReason, _currentRate + 1), true);
  // With kStoreStarIndex at 3, index 4 opens the store, while index 3 sends its event and just
  // closes.
  if (_currentRate > kStoreStarIndex) _rateUsService->GotoStore();
  Close();
}

void RateUsDialogViewModel::BackButtonClickedHandler() {
  if (_closing) return;
  _closing = true;
  auto self = shared_from_this();
  _analyticsService->SendEvent(std::make_shared<RateUsAnalyticEvent>(kShowReason, 0), true);
  Close();
}

// Shared ending of both buttons; the callers set _closing and send their event before it. OnHided
// is raised from the hide callback rather than here, so listeners continue after the view is gone,
// and the weak binding skips the raise if the model no longer exists.
void RateUsDialogViewModel::Close() {
  // Every tap target goes off at once: one tap, one action.
  if (auto* view = ModelView()) {
    for (auto* star : view->Parts().StarButtons) {
      if (star) star->SetInteractable(false);
    }
    if (auto* rate = view->Parts().ButtonRate) {
      if (auto* button = rate->GetComponent<platform::gui::Button>()) button->SetInteractable(false);
    }
    if (auto* later = view->Parts().ButtonMaybeLater) later->SetInteractable(false);
  }
  HideViewAndDispose(Weak([](RateUsDialogViewModel& model) { model.OnHided.Raise(); }));
}

}  // namespace game
