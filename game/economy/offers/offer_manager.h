#pragma once
// OfferManager: chooses the one offer (or none) that opens when the player is back in the main menu,
// and is the single entry through which other places open an offer dialog by its id.
//
//   offerManager->TryShowOfferInMenu();                               // the regular tab, after its refresh
//   offerManager->ShowOffer("infinite_lives_offer_dialog", "user");   // the lives dialog, a widget...
//
// The menu choice, first that applies:
// 1. back from a hidden-stuff level and the regular play offer is ready: that offer;
// 2. no-ads not offered yet in this process (never to an owner) and the interstitials allow it: the
//    no-ads offer (reason "is_ready_to_show");
// 3. the first of newbie set, infinite lives, more hints, sleuth pack, detective pack whose menu
//    condition holds (OfferPayService).
// Without an INoAdsOfferCondition the no-ads offer never opens from the menu.
// ShowOffer(dialogId, reason) opens the dialog of that OfferTable entry as its service's ShowOffer
// does (marked shown for this process); an unknown id is logged and opens nothing.
// Lifetime: owned by the container, made at its build. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/offers/bundle_offer_services.h"
#include "game/economy/offers/i_no_ads_offer_condition.h"
#include "game/economy/offers/play_offer_services.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class OfferManager final : public platform::di::IInitializable {
 public:
  using Inject = platform::di::Deps<IOfferLevelFacts, RegularOfferService, NewbieSetOfferService,
                                    InfinityLivesOfferService, MoreHintsOfferService, SleuthPackOfferService,
                                    DetectivePackOfferService, IOfferDialogs, GamePlayDataService,
                                    platform::di::Optional<INoAdsOfferCondition>>;
  // ArgumentNullException naming the missing collaborator's type.
  OfferManager(std::shared_ptr<IOfferLevelFacts> levelFacts, std::shared_ptr<RegularOfferService> regular,
               std::shared_ptr<NewbieSetOfferService> newbieSet,
               std::shared_ptr<InfinityLivesOfferService> infinityLives,
               std::shared_ptr<MoreHintsOfferService> moreHints, std::shared_ptr<SleuthPackOfferService> sleuthPack,
               std::shared_ptr<DetectivePackOfferService> detectivePack,
               std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<INoAdsOfferCondition> noAdsCondition = nullptr);

  void Initialize() override;
  void TryShowOfferInMenu();
  void ShowOffer(const std::string& dialogId, const std::string& reason);
  // The bundle offer service of an entry; null for no-ads, which has none.
  std::shared_ptr<OfferPayService> ServiceOf(OfferKind kind) const;

 private:
  std::shared_ptr<IOfferLevelFacts> _levelFacts;
  std::shared_ptr<RegularOfferService> _regular;
  std::vector<std::shared_ptr<OfferPayService>> _menuOrder;
  std::shared_ptr<IOfferDialogs> _offerDialogs;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<INoAdsOfferCondition> _noAdsCondition;
  bool _isNoAdsWasShowed = false;
};

}  // namespace game
