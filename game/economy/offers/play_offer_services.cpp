/*
 * Decides when the two play offers are ready and opens them. The base class owns the shown flag
 * and the dialog call, and asks the derived IsReadyToShowInMenu for the condition. Both derived
 * conditions test that flag themselves, which is what limits each offer to one showing.
 */
#include "game/economy/offers/play_offer_services.h"

#include <algorithm>

#include "game/core/class_extensions.h"

namespace game {

OfferPlayService::OfferPlayService(PlayOfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                                   std::shared_ptr<OfferSettings> offerSettings)
    : _kind(kind),
      _offerDialogs(ClassExtensions::ThrowIfNull(offerDialogs)),
      _offerSettings(ClassExtensions::ThrowIfNull(offerSettings)) {}

bool OfferPlayService::TryShowOfferInMenu() {
  if (!IsReadyToShowInMenu()) return false;
  // Marked before the dialog call, so a readiness check made while the dialog opens already gets
  // false.
  _isOfferWasShowed = true;
  _offerDialogs->ShowPlayOfferDialog(_kind);
  return true;
}

RegularOfferService::RegularOfferService(std::shared_ptr<IOfferDialogs> offerDialogs,
                                         std::shared_ptr<OfferSettings> offerSettings,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : OfferPlayService(PlayOfferKind::Regular, std::move(offerDialogs), std::move(offerSettings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

bool RegularOfferService::IsReadyToShowInMenu() const {
  if (IsOfferWasShowed()) return false;
  const auto stuff = _gamePlayDataService->GamePlayData()->StorageData().Stuff().GetData();
  // With no saved record there is no progress to count, so the offer is not ready.
  if (!stuff) return false;
  // Counts only the entries equal to 1; the length of the list does not matter.
  const auto completed = std::count(stuff->levelsCompleted.begin(), stuff->levelsCompleted.end(), 1);
  // Strictly greater: with the threshold at 7, seven completed levels give false and eight give
  // true.
  return completed > Settings().MinStaffLevelForRegularOffer;
}

HiddenStuffOfferService::HiddenStuffOfferService(std::shared_ptr<IOfferDialogs> offerDialogs,
                                                 std::shared_ptr<OfferSettings> offerSettings,
                                                 std::shared_ptr<IOfferLevelFacts> levelFacts)
    : OfferPlayService(PlayOfferKind::HiddenStuff, std::move(offerDialogs), std::move(offerSettings)),
      _levelFacts(ClassExtensions::ThrowIfNull(levelFacts)) {}

// The star threshold is inclusive, unlike the regular offer's: with 5 set, 5 stars are enough,
// provided the progress index is exactly 1.
bool HiddenStuffOfferService::IsReadyToShowInMenu() const {
  return !IsOfferWasShowed() && _levelFacts->StarsCount() >= Settings().MinStarsForStuffOffer &&
         _levelFacts->StarsProgressIndex() == 1;
}

}  // namespace game
