#pragma once
// The market record of a new player: one purchase counter at zero per product of the list, in list
// order, and no sale.
#include <memory>

#include "game/core/storage/i_first_launch_writer.h"
#include "game/economy/market/market_products_settings.h"
#include "platform/di/deps.h"

namespace game {

class MarketFirstLaunchWriter final : public IFirstLaunchWriter {
 public:
  using Inject = platform::di::Deps<MarketProductsSettings>;
  explicit MarketFirstLaunchWriter(std::shared_ptr<MarketProductsSettings> products);

  void Register(FirstLaunchRecords& records) const override;

 private:
  std::shared_ptr<MarketProductsSettings> _products;
};

}  // namespace game
