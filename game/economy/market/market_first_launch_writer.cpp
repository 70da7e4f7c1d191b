/*
 * Registers a factory for the market record instead of a finished record, so the product list is
 * read when the factory runs.
 */
#include "game/economy/market/market_first_launch_writer.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/records/premium_market_data.h"

namespace game {

MarketFirstLaunchWriter::MarketFirstLaunchWriter(std::shared_ptr<MarketProductsSettings> products)
    : _products(ClassExtensions::ThrowIfNull(products)) {}

void MarketFirstLaunchWriter::Register(FirstLaunchRecords& records) const {
  // The capture shares ownership of the settings, so the factory does not depend on this writer
  // still existing.
  records.Set<storage::PremiumMarketData>([products = _products] {
    auto market = std::make_shared<storage::PremiumMarketData>();
    for (const ProductConfig& product : products->Products) {
      market->ProductIAPs.push_back(std::make_shared<storage::ProductData>(product.Id, 0));
    }
    return market;
  });
}

}  // namespace game
