#pragma once
// What the lives and restart dialogs ask of the store: the infinite-lives offer (its dialog, which
// the restart dialog waits for) and the full refill bought through the premium market.
#include <functional>
#include <memory>
#include <string>

#include "game/core/class_extensions.h"
#include "game/economy/market/premium_market_system.h"
#include "game/economy/offers/bundle_offer_services.h"
#include "game/ui/dialogs/offers/offer_dialogs.h"
#include "game/ui/ux/i_all_lives_purchase.h"
#include "game/ui/ux/i_infinity_lives_offer.h"
#include "platform/di/deps.h"

namespace game {

class InfinityLivesOfferEntry final : public IInfinityLivesOffer {
 public:
  using Inject = platform::di::Deps<InfinityLivesOfferService, OfferDialogs>;
  InfinityLivesOfferEntry(std::shared_ptr<InfinityLivesOfferService> offer, std::shared_ptr<OfferDialogs> dialogs)
      : _offer(ClassExtensions::ThrowIfNull(std::move(offer))), _dialogs(ClassExtensions::ThrowIfNull(std::move(dialogs))) {}

  void ShowOffer(const std::string& showReason) override { _offer->ShowOffer(showReason); }
  std::shared_ptr<IViewModel> GetOffer() const override { return _dialogs->OpenedDialog(OfferKind::InfinityLives); }

 private:
  std::shared_ptr<InfinityLivesOfferService> _offer;
  std::shared_ptr<OfferDialogs> _dialogs;
};

class MarketAllLivesPurchase final : public IAllLivesPurchase {
 public:
  using Inject = platform::di::Deps<PremiumMarketSystem>;
  explicit MarketAllLivesPurchase(std::shared_ptr<PremiumMarketSystem> market)
      : _market(ClassExtensions::ThrowIfNull(std::move(market))) {}

  void BuyAllLives(std::function<void()> onSuccess) override { _market->BuyAllLives(std::move(onSuccess)); }

 private:
  std::shared_ptr<PremiumMarketSystem> _market;
};

}  // namespace game
