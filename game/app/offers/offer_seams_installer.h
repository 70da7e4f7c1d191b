#pragma once
#include "game/app/offers/offer_level_facts.h"
#include "game/economy/offers/i_offer_level_facts.h"
#include "platform/di/container.h"

namespace game {

// Binds what the menu offers read of level play (OfferLevelFacts over the level manager and the stars
// progression).
class OfferSeamsInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<OfferLevelFacts, IOfferLevelFacts>().AsSingle();
  }
};

}  // namespace game
