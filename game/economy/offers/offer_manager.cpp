/*
 * Decides which single offer opens in the menu and routes requests by dialog id to the service
 * behind them. Bundle offers keep their own shown flag in their services, while the flag for
 * no-ads lives here, because that kind has no service. TryShowOfferInMenu walks its branches by
 * priority and returns after the first that applies. Initialize has to run before it, since it
 * loads the ownership state that the no-ads branch relies on.
 */
#include "game/economy/offers/offer_manager.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"

namespace game {

// The order inside _menuOrder is the menu priority, so moving an entry changes which bundle wins
// when several are ready. Only noAdsCondition may be null.
OfferManager::OfferManager(std::shared_ptr<IOfferLevelFacts> levelFacts, std::shared_ptr<RegularOfferService> regular,
                           std::shared_ptr<NewbieSetOfferService> newbieSet,
                           std::shared_ptr<InfinityLivesOfferService> infinityLives,
                           std::shared_ptr<MoreHintsOfferService> moreHints,
                           std::shared_ptr<SleuthPackOfferService> sleuthPack,
                           std::shared_ptr<DetectivePackOfferService> detectivePack,
                           std::shared_ptr<IOfferDialogs> offerDialogs,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<INoAdsOfferCondition> noAdsCondition)
    : _levelFacts(ClassExtensions::ThrowIfNull(levelFacts)),
      _regular(ClassExtensions::ThrowIfNull(regular)),
      _menuOrder{ClassExtensions::ThrowIfNull(newbieSet), ClassExtensions::ThrowIfNull(infinityLives),
                 ClassExtensions::ThrowIfNull(moreHints), ClassExtensions::ThrowIfNull(sleuthPack),
                 ClassExtensions::ThrowIfNull(detectivePack)},
            _offerDialogs(ClassExtensions::ThrowIfNull(offerDialogs)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _noAdsCondition(std::move(noAdsCondition)) {}

void OfferManager::Initialize() { _isNoAdsWasShowed = _gamePlayDataService->GameFastData()->IsNoAds(); }

void OfferManager::TryShowOfferInMenu() {
  // After a hidden-stuff level with the regular offer not ready, control falls through to no-ads;
  // the bundles' base condition refuses after such a level.
  if (_levelFacts->IsPreviousLevelStuff() && _regular->IsReadyToShowInMenu()) {
    _regular->TryShowOfferInMenu();
    return;
  }
  if (!_isNoAdsWasShowed && _noAdsCondition && _noAdsCondition->IsReadyToShowNoAds()) {
    // Set before the open check, so a no-ads dialog that is already open uses up this process's
    // menu offer too, and the pass still ends without trying a bundle.
    _isNoAdsWasShowed = true;
    if (!_offerDialogs->IsOfferDialogOpen(OfferKind::NoAds)) {
      _offerDialogs->ShowOfferDialog(OfferKind::NoAds, OfferReasons::IS_READY_TO_SHOW);
    }
    return;
  }
  for (const auto& service : _menuOrder) {
    if (service->IsCanShowOfferDialogInMenu()) {
      service->ShowOfferInMenu();
      return;
    }
  }
}

std::shared_ptr<OfferPayService> OfferManager::ServiceOf(OfferKind kind) const {
  for (const auto& service : _menuOrder) {
    if (service->Entry().Kind == kind) return service;
  }
  return nullptr;
}

void OfferManager::ShowOffer(const std::string& dialogId, const std::string& reason) {
  const OfferEntry* entry = OfferTable::FindByDialogId(dialogId);
  if (!entry) {
    platform::Log::Warning("[OfferManager] No offer has the dialog id " + dialogId);
    return;
  }
  if (auto service = ServiceOf(entry->Kind)) {
    service->ShowOffer(reason);
    return;
  }
  // Reached when no bundle service has this kind, which is the no-ads entry. Setting the flag
  // keeps the menu from offering it again.
  _isNoAdsWasShowed = true;
  _offerDialogs->ShowOfferDialog(entry->Kind, reason);
}

}  // namespace game
