#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/offers/bundle_offer_services.h"
#include "game/economy/offers/interstitial_no_ads_condition.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/offer_settings.h"
#include "game/economy/offers/play_offer_services.h"
#include "platform/di/container.h"

namespace game {

// Binds the menu offers: OfferSettings (content/settings/offers.json) as an instance, the two play
// offers and the five bundle offers, the no-ads condition over the interstitial pacing, then
// OfferManager, made at container build. IOfferDialogs and IOfferLevelFacts come from the layers above.
class OfferManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<OfferSettings>(container);
    container.Bind<RegularOfferService>().AsSingle();
    container.Bind<HiddenStuffOfferService>().AsSingle();
    container.Bind<InfinityLivesOfferService>().AsSingle();
    container.BindInterfacesAndSelfTo<MoreHintsOfferService, IMoreHintsOfferService>().AsSingle();
    container.Bind<NewbieSetOfferService>().AsSingle();
    container.Bind<SleuthPackOfferService>().AsSingle();
    container.Bind<DetectivePackOfferService>().AsSingle();
    container.BindInterfacesTo<InterstitialNoAdsCondition, INoAdsOfferCondition>().AsSingle();
    container.BindInterfacesAndSelfTo<OfferManager, platform::di::IInitializable>().AsSingle().NonLazy();
  }
};

}  // namespace game
