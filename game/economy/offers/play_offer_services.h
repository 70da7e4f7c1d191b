#pragma once
// The two play offers: free dialogs that send the player to the other kind of level, each at most
// once per process.
//
// - RegularOfferService: more completed hidden-stuff levels than MinStaffLevelForRegularOffer (8 with
//   the default of 7).
// - HiddenStuffOfferService: at least MinStarsForStuffOffer stars while the stars progression is at
//   its second step (index 1).
//
//   if (regular->TryShowOfferInMenu()) return;   // opened (and marked shown), or not ready
//
// TryShowOfferInGame is the same as TryShowOfferInMenu. Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/offers/i_offer_dialogs.h"
#include "game/economy/offers/i_offer_level_facts.h"
#include "game/economy/offers/offer_settings.h"
#include "platform/di/deps.h"

namespace game {

class OfferPlayService {
 public:
  virtual ~OfferPlayService() = default;
  virtual bool IsReadyToShowInGame() const { return IsReadyToShowInMenu(); }
  virtual bool IsReadyToShowInMenu() const = 0;
  virtual bool TryShowOfferInGame() { return TryShowOfferInMenu(); }
  virtual bool TryShowOfferInMenu();

 protected:
  OfferPlayService(PlayOfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                   std::shared_ptr<OfferSettings> offerSettings);
  const OfferSettings& Settings() const { return *_offerSettings; }
  bool IsOfferWasShowed() const { return _isOfferWasShowed; }

 private:
  PlayOfferKind _kind;
  std::shared_ptr<IOfferDialogs> _offerDialogs;
  std::shared_ptr<OfferSettings> _offerSettings;
  bool _isOfferWasShowed = false;
};

class RegularOfferService final : public OfferPlayService {
 public:
  using Inject = platform::di::Deps<IOfferDialogs, OfferSettings, GamePlayDataService>;
  RegularOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<OfferSettings> offerSettings,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService);
  bool IsReadyToShowInMenu() const override;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

class HiddenStuffOfferService final : public OfferPlayService {
 public:
  using Inject = platform::di::Deps<IOfferDialogs, OfferSettings, IOfferLevelFacts>;
  HiddenStuffOfferService(std::shared_ptr<IOfferDialogs> offerDialogs, std::shared_ptr<OfferSettings> offerSettings,
                          std::shared_ptr<IOfferLevelFacts> levelFacts);
  bool IsReadyToShowInMenu() const override;

 private:
  std::shared_ptr<IOfferLevelFacts> _levelFacts;
};

}  // namespace game
