#pragma once
// PremiumMarketData: the market's purchase counters and running sales ("premium_market").
//
//   auto market = storage.PremiumMarket().GetData();
//   ++market->IAPWhale;                                  // every grant of every product
//   for (auto& product : market->ProductIAPs) if (product->Key == id) ++product->IAPCount;
//   market->Sales.push_back(std::make_shared<SaleData>("newbie_set_bundle", 43200.0f));
//
// JSON: {"$type": "...PremiumMarketData, Hideaway", "IAPWhale": 0,
// "ProductIAPs": [{"Key": "no_ads", "IAPCount": 0}], "Sales": [{"ProductId": "x", "RemainingTime": 60.0}]}.
// The entries carry no "$type". They are shared objects, so a service that maps them by key changes
// the saved record. Reading builds them through their constructors (parameters matched to members
// ignoring case); null entries of the lists are left out. These are the storage records; the market
// has product types of the same names in its own namespace.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class ProductData {
 public:
  ProductData(std::string key, int32_t iapCount) : Key(std::move(key)), IAPCount(iapCount) {}

  std::string Key;
  int32_t IAPCount = 0;

  void Write(JsonTextWriter& writer) const;
  static std::shared_ptr<ProductData> Read(const RecordReader& reader);
};

class SaleData {
 public:
  SaleData(std::string productId, float remainingTime) : ProductId(std::move(productId)), RemainingTime(remainingTime) {}

  std::string ProductId;
  float RemainingTime = 0.0f;

  void Write(JsonTextWriter& writer) const;
  static std::shared_ptr<SaleData> Read(const RecordReader& reader);
};

class PremiumMarketData final : public StoredRecord {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.PremiumMarketData";

  int32_t IAPWhale = 0;
  std::vector<std::shared_ptr<ProductData>> ProductIAPs;
  std::vector<std::shared_ptr<SaleData>> Sales;

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<PremiumMarketData> Read(const RecordReader& reader);
};

}  // namespace game::storage
