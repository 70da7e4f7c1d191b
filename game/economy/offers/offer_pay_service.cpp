/*
 * Implements the show, hide and eligibility steps shared by the bundle offers. Derived classes
 * supply MenuReason and MenuCondition; this base adds the shown flag, the dialog calls and the
 * analytics event. Both ways of opening end in ShowOffer, which sets the flag that later menu
 * attempts read.
 */
#include "game/economy/offers/offer_pay_service.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/popup_analytic_event.h"

namespace game {

OfferPayService::OfferPayService(OfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                                 std::shared_ptr<IOfferLevelFacts> levelFacts,
                                 std::shared_ptr<IAnalyticsService> analyticsService)
    : _kind(kind),
      _offerDialogs(ClassExtensions::ThrowIfNull(offerDialogs)),
      _levelFacts(ClassExtensions::ThrowIfNull(levelFacts)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

// Does not test the flag, so a player can reopen the dialog on demand, yet each call closes the
// menu route.
void OfferPayService::ShowOffer(const std::string& reason) {
  _offerDialogs->ShowOfferDialog(_kind, reason);
  _isOfferWasShowed = true;
}

bool OfferPayService::ShowOfferInMenu() {
  if (_isOfferWasShowed) return false;
  // Read once, so that the dialog and the event carry the same reason.
  const std::string reason = MenuReason();
  ShowOffer(reason);
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(Entry().DialogId, reason, ShowResult::Showed),
                               true);
  return true;
}

void OfferPayService::HideOffer() { _offerDialogs->HideOfferDialog(_kind); }

bool OfferPayService::IsOfferOpen() const { return _offerDialogs->IsOfferDialogOpen(_kind); }

bool OfferPayService::IsCanShowOfferDialogInMenu() const {
  // These shared refusals come first, so MenuCondition runs only for an offer that could still
  // open.
  if (_levelFacts->IsPreviousLevelStuff() || _isOfferWasShowed) return false;
  return MenuCondition();
}

}  // namespace game
