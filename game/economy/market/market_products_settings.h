#pragma once
// MarketProductsSettings: content/settings/market_products.json, the products the game sells, each
// with the id under which it is bought and counted and its kind. The saved market record of a new
// player holds one purchase counter per entry, in this order.
//
//   {"Products": [{"Id": "no_ads", "Type": 1}, {"Id": "all_lives", "Type": 0}]}
//
// Type: 0 consumable, 1 one-time, 2 subscription. Absent members keep the code defaults; unknown
// members and a Type outside 0..2 fail the load with file and path.
#include <string>
#include <vector>

#include "platform/json/object_reader.h"

namespace game {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductConfig {
  std::string Id;
  ProductType Type = ProductType::Consumable;
};

struct MarketProductsSettings {
  static constexpr const char* kContentKey = "settings/market_products";

  std::vector<ProductConfig> Products;

  static MarketProductsSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
