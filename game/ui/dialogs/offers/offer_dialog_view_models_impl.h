/*
 * Carries an offer dialog from a click to its closing and the step that follows. The buy handler
 * marks the purchase, hides the dialog and then buys, while the report comes from the showing
 * change. The play handlers send their report themselves, then hide, then start or redirect the
 * game.
 */
#pragma once
// The member templates of offer_dialog_view_models.h.
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/l10n/system_language.h"

namespace game {

template <typename T>
bool PayOfferDialogViewModel<T>::IsRussian() const {
  return _localizationSystem->CurrentLocaleIs(platform::l10n::SystemLanguage::Russian);
}

// Acts on changes alone: the notices shown, shown, hidden give one OnShown and one event.
template <typename T>
void PayOfferDialogViewModel<T>::OnViewShowingChanged() {
  T* view = this->ModelView();
  if (!view) return;
  const bool showing = view->IsShowing();
  if (showing == _wasShowing) return;
  _wasShowing = showing;
  if (showing) {
    _isBought = false;
    view->SetInteractable(true);
    OnShown();
    return;
  }
  _analyticsService->SendEvent(
      std::make_shared<PopupAnalyticEvent>(DialogId(), _showReason, _isBought ? ShowResult::Clicked : ShowResult::Closed),
      true);
}

template <typename T>
void PayOfferDialogViewModel<T>::OnBuyButtonClicked() {
  if (T* view = this->ModelView()) view->SetInteractable(false);
  // Set ahead of the hide because the report reads it; still false, it would log the purchase as
  // Closed.
  _isBought = true;
  // Granted at once; what the dialog does after the grant runs once it is gone.
  auto self = std::static_pointer_cast<PayOfferDialogViewModel>(this->shared_from_this());
  const std::string productId = ProductId();
  this->HideViewAndDispose(nullptr);
  // The captured self keeps this view model alive for the callback, even once disposal has made
  // its owner let go.
  _premiumMarketSystem->BuyPremiumProduct(productId, [self] { self->PurchasedSuccessfully(); });
}

template <typename T>
void PlayOfferDialogViewModel<T>::Send(ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(_popupId, "is_ready_to_show", result), true);
}

template <typename T>
void PlayOfferDialogViewModel<T>::OnPlay() {
  if (T* view = this->ModelView()) view->SetInteractable(false);
  Send(ShowResult::Clicked);
  this->HideViewAndDispose(nullptr);
  Redirect(*_gameService);
}

template <typename T>
void PlayOfferDialogViewModel<T>::OnBack() {
  if (T* view = this->ModelView()) view->SetInteractable(false);
  Send(ShowResult::Closed);
  this->HideViewAndDispose(nullptr);
  // In the menu there is no level to resume, so back just closes the dialog.
  if (!_gameManager->IsMenu()) _gameService->StartRegularGame();
}

}  // namespace game
