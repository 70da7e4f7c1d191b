/*
 * Decides what a restart press does: replay the level, show the infinite-lives offer or open the
 * lives dialog. _isInfinity holds the last known lives state and is read again on show and
 * whenever the offer or the lives dialog is disposed. _isOfferRequired remembers which of the two
 * comes next when lives are out. _closing marks the final press, after which the buttons stay off.
 */
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"

#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "platform/base/format.h"

namespace game {

RestartDialogViewModel::RestartDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                               std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                               std::shared_ptr<LivesService> livesService,
                                               std::shared_ptr<GameService> gameService,
                                               std::shared_ptr<UXService> uxService,
                                               std::shared_ptr<ViewModelService> viewModelService,
                                               std::shared_ptr<LocalizationSystem> localizationSystem,
                                               std::shared_ptr<IAnalyticsService> analyticsService,
                                               std::shared_ptr<IInfinityLivesOffer> infinityLivesOffer)
    : ViewModelDialog<RestartDialog>(std::move(viewDialogService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _uxService(ClassExtensions::ThrowIfNull(uxService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _infinityLivesOffer(std::move(infinityLivesOffer)) {}

// Drops the waits for the offer and the lives dialog before the base teardown, so neither can call
// back into a model that is being disposed.
void RestartDialogViewModel::Dispose() {
  _offerDisposed.Disconnect();
  _livesDialogDisposed.Disconnect();
  ViewModelDialog::Dispose();
}

void RestartDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnRestartButtonClicked.Subscribe(Weak(&RestartDialogViewModel::RestartButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&RestartDialogViewModel::ExitButtonClickedHandler));
}

void RestartDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void RestartDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  if (!view || !view->IsShowing()) return;
  // Not simply true: a show change that arrives while the dialog is closing must not bring the
  // buttons back.
  view->Interactable(!_closing);
  _isInfinity = _livesService->IsInfiniteLives();
  view->Setup(_isInfinity);
  const int32_t level = _gamePlayDataService->GameFastData()->LevelNumber()->GetData();
  view->SetBodyText(platform::Format(_localizationSystem->Translate(kBodyKey), level));
}

void RestartDialogViewModel::SendPopup(ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", result), true);
}

// Turning on is ignored once _closing is set, while turning off always goes through. Callbacks
// that arrive late can therefore ask for true without checking.
void RestartDialogViewModel::Interactable(bool trigger) {
  if (auto* view = ModelView()) view->Interactable(trigger && !_closing);
}

// With lives left, or infinite ones, the press restarts and closes. With none, the first press
// shows the offer and clears _isOfferRequired. If an offer model exists, its disposal leads on to
// the lives dialog; if not, the next press gets there. Either way the flag is set again, so the
// press after that starts over with the offer.
void RestartDialogViewModel::RestartButtonClickedHandler() {
  if (_closing) return;
  // Holds the model through the handler, since hiding and disposing may release the last other
  // reference.
  auto self = shared_from_this();
  Interactable(false);
  SendPopup(ShowResult::Clicked);
  if (!_livesService->IsLivesEmpty() || _isInfinity) {
    // Set before the level restarts, so a press or callback arriving during that call finds the
    // dialog already closing.
    _closing = true;
    _gameService->RestartLevel();
    HideViewAndDispose(nullptr);
    return;
  }
  if (_isOfferRequired) {
    _isOfferRequired = false;
    if (_infinityLivesOffer) _infinityLivesOffer->ShowOffer(platform::Format(kLivesEqualN, 0));
    // Asked for after ShowOffer, as the model to wait on is the one that call may have brought up.
    // The optional service may be absent, which counts as no offer.
    auto offer = _infinityLivesOffer ? _infinityLivesOffer->GetOffer() : nullptr;
    if (offer) {
      _offerDisposed = offer->OnDisposed.Subscribe(
          Weak([](RestartDialogViewModel& model, IViewModel&) { model.OfferDisposedHandler(); }));
    } else {
      // No offer to wait for: the next press opens the lives dialog.
      Interactable(true);
    }
    return;
  }
  _isOfferRequired = true;
  OpenLivesDialog();
}

// Disposal alone doesn't tell whether the player bought anything, so the lives state is read
// again. With infinite lives the buttons return and the restart is left to the player's next
// press; without them the lives dialog follows at once.
void RestartDialogViewModel::OfferDisposedHandler() {
  _offerDisposed.Disconnect();
  _isInfinity = _livesService->IsInfiniteLives();
  if (auto* view = ModelView()) view->Setup(_isInfinity);
  if (_isInfinity) {
    Interactable(true);
    return;
  }
  _isOfferRequired = true;
  OpenLivesDialog();
}

void RestartDialogViewModel::OpenLivesDialog() {
  _uxService->OpenLivesDialogNoLives();
  std::shared_ptr<LivesDialogViewModel> lives;
  // The lives dialog is looked up after the request to open it. If no model is registered there is
  // no disposal to wait for, and the buttons must come back here or the dialog would stay locked.
  if (_viewModelService->ContainsType<LivesDialogViewModel>(lives) && lives) {
    _livesDialogDisposed = lives->OnDisposed.Subscribe(Weak([](RestartDialogViewModel& model, IViewModel&) {
      model._livesDialogDisposed.Disconnect();
      model._isInfinity = model._livesService->IsInfiniteLives();
      if (auto* view = model.ModelView()) view->Setup(model._isInfinity);
      model.Interactable(true);
    }));
  } else {
    Interactable(true);
  }
}

// Leaving needs no lives check. The popup event is sent as Closed, where a restart press sends
// Clicked.
void RestartDialogViewModel::ExitButtonClickedHandler() {
  if (_closing) return;
  _closing = true;
  auto self = shared_from_this();
  Interactable(false);
  SendPopup(ShowResult::Closed);
  _gameService->LeaveLevel(false);
  HideViewAndDispose(nullptr);
}

}  // namespace game
