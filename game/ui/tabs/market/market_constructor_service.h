#pragma once
// MarketConstructorService: makes the preview items of a bundle (one per booster, then one per bonus,
// in list order), in the market's style or, for the offer dialogs, the offer style.
//
//   auto items = constructor->GetPreviewItemsFromBundle(bundle, view.Content(), /*isOffer*/ false);
//
// Each item shows its product's text ("+3", "+1h"). A payload of any other kind throws
// ArgumentNullException. Main thread only.
#include <memory>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/economy/market/premium_products.h"
#include "game/ui/tabs/market/premium_market_settings.h"
#include "game/ui/tabs/market/ui_product_views.h"
#include "platform/di/deps.h"

namespace game {

class MarketConstructorService final {
 public:
  using Inject = platform::di::Deps<PremiumMarketSettings, CreateManager>;
  // ArgumentNullException naming the missing collaborator's type.
  MarketConstructorService(std::shared_ptr<PremiumMarketSettings> settings,
                           std::shared_ptr<CreateManager> createManager);

  std::vector<UIProductPreviewItem*> GetPreviewItemsFromBundle(const BundleProduct& bundle,
                                                               platform::scene::Transform* parent, bool isOffer);
  // One item of a booster pack's kind, for a pack card.
  UIProductPreviewItem& CreateBoosterItem(const BoosterProduct& booster, platform::scene::Transform* parent,
                                          bool isOffer);

 private:
  UIProductPreviewItem& CreateBonusItem(const BonusProduct& bonus, platform::scene::Transform* parent, bool isOffer);

  std::shared_ptr<PremiumMarketSettings> _settings;
  std::shared_ptr<CreateManager> _createManager;
};

}  // namespace game
