/*
 * Turns the product array into a list in file order; without the array the list stays empty.
 */
#include "game/economy/market/market_products_settings.h"

namespace game {

MarketProductsSettings MarketProductsSettings::Read(platform::json::ObjectReader& reader) {
  MarketProductsSettings s;
  if (reader.Has("Products")) {
    for (platform::json::ObjectReader entry : reader.Array("Products")) {
      ProductConfig product;
      product.Id = entry.Require<std::string>("Id");
      const int32_t type = entry.Get<int32_t>("Type", static_cast<int32_t>(product.Type));
      // Tested while still an integer, because the cast would turn 3 into a ProductType that
      // matches no enumerator.
      if (type < 0 || type > 2) entry.FailAt("Type", "expected 0, 1 or 2, got " + std::to_string(type));
      product.Type = static_cast<ProductType>(type);
      s.Products.push_back(std::move(product));
    }
  }
  reader.Finish();
  return s;
}

}  // namespace game
