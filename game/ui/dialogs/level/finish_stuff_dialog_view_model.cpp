/*
 * Drives the dialog shown after a hidden-stuff win. When the view shows, its button is enabled and
 * the shine plays; a tap on exit then turns the button off, reports the tap, leaves the level and
 * closes the dialog.
 */
#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"

#include "game/services/analytics/popup_analytic_event.h"

namespace game {

FinishStuffDialogViewModel::FinishStuffDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                       std::shared_ptr<GameService> gameService,
                                                       std::shared_ptr<IAnalyticsService> analyticsService)
    : ViewModelDialog<FinishStuffDialog>(std::move(viewDialogService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _analyticsService(std::move(analyticsService)) {}

void FinishStuffDialogViewModel::Dispose() {
  if (_isDisposed) return;
  // Set before the base call, so a nested Dispose returns at once.
  _isDisposed = true;
  ViewModelDialog::Dispose();
}

void FinishStuffDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _exitClicked = view->OnExitButtonClicked.Subscribe(Weak(&FinishStuffDialogViewModel::ExitButtonClickedHandler));
}

void FinishStuffDialogViewModel::UnSubscribeView() {
  // Disconnected before the base lets go of the view, the reverse of SubscribeView.
  _exitClicked.Disconnect();
  ViewModelDialog::UnSubscribeView();
}

void FinishStuffDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  view->Interactable(true);
  view->PlayShine();
}

void FinishStuffDialogViewModel::ExitButtonClickedHandler() {
  // Keeps this object alive to the end of the handler, since leaving the level or disposing may
  // drop the last other owner.
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  if (_analyticsService) {
    _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", ShowResult::Clicked), true);
  }
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
