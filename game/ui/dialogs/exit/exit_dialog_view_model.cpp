/*
 * Drives the exit dialog: it fills the view when shown and acts on the first answer only. Both
 * click handlers share the _acted flag, so once one has run the other does nothing, and the model
 * serves a single decision.
 */
#include "game/ui/dialogs/exit/exit_dialog_view_model.h"

namespace game {

ExitDialogViewModel::ExitDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                         std::shared_ptr<GameService> gameService,
                                         std::shared_ptr<LivesService> livesService,
                                         std::shared_ptr<LocalizationSystem> localizationSystem,
                                         std::shared_ptr<IAnalyticsService> analyticsService)
    : ViewModelDialog<ExitDialog>(std::move(viewDialogService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

void ExitDialogViewModel::SubscribeView() {
  // The base subscribes first and is released last in UnSubscribeView, so the two mirror each
  // other.
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnContinueButtonClicked.Subscribe(Weak(&ExitDialogViewModel::ContinueButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&ExitDialogViewModel::ExitButtonClickedHandler));
}

void ExitDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void ExitDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  // The handler also runs when the view stops showing; there is nothing to fill then.
  if (!view || !view->IsShowing()) return;
  // Read once per show, so the heart block and the body text come from the same value and cannot
  // disagree.
  _isInfinity = _livesService->IsInfiniteLives();
  view->Setup(_isInfinity);
  view->SetBodyText(_localizationSystem->Translate(_isInfinity ? kBodyNoFineKey : kBodyKey));
  // After an answer the buttons stay off, even if the view is shown again.
  view->Interactable(!_acted);
}

void ExitDialogViewModel::SendPopup(ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", result), true);
}

void ExitDialogViewModel::ContinueButtonClickedHandler() {
  if (_acted) return;
  _acted = true;
  // Keeps the model alive to the end of the handler, as HideViewAndDispose may release the last
  // other reference to it.
  auto self = shared_from_this();
  SendPopup(ShowResult::Closed);
  HideViewAndDispose(nullptr);
}

void ExitDialogViewModel::ExitButtonClickedHandler() {
  if (_acted) return;
  // Set before any call out, so a tap arriving while the level is being left is ignored.
  _acted = true;
  auto self = shared_from_this();
  SendPopup(ShowResult::Clicked);
  // The fine is asked for even under infinite lives: the lives service then takes none.
  _gameService->LeaveLevel(true);
  HideViewAndDispose(nullptr);
}

}  // namespace game
