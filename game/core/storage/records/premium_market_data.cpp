/*
 * Saves and loads the market record with its two lists of shared entries. WriteMembers adds its
 * members to an object the caller has already opened, while ProductData and SaleData write their
 * own braces, since they stand as elements of an array. On loading, ObjectList gets a callback
 * that turns one entry's reader into a shared object.
 */
#include "game/core/storage/records/premium_market_data.h"

#include "game/core/storage/serialization/json_text_writer.h"

namespace game::storage {

void ProductData::Write(JsonTextWriter& writer) const {
  writer.BeginObject();
  writer.Name("Key");
  writer.String(Key);
  writer.Name("IAPCount");
  writer.Int(IAPCount);
  writer.EndObject();
}

// The names differ in case from the ones Write uses, so loading relies on the reader matching them
// without regard to case.
std::shared_ptr<ProductData> ProductData::Read(const RecordReader& reader) {
  return std::make_shared<ProductData>(reader.String("key", ""), reader.Int32("iapCount", 0));
}

void SaleData::Write(JsonTextWriter& writer) const {
  writer.BeginObject();
  writer.Name("ProductId");
  writer.String(ProductId);
  writer.Name("RemainingTime");
  writer.Single(RemainingTime);
  writer.EndObject();
}

std::shared_ptr<SaleData> SaleData::Read(const RecordReader& reader) {
  return std::make_shared<SaleData>(reader.String("productId", ""), reader.Single("remainingTime", 0.0f));
}

void PremiumMarketData::WriteMembers(JsonTextWriter& writer) const {
  writer.Name("IAPWhale");
  writer.Int(IAPWhale);
  writer.Name("ProductIAPs");
  writer.BeginArray();
  for (const auto& product : ProductIAPs) {
    if (product) {
      product->Write(writer);
    } else {
      // A null pointer still takes its place in the array.
      writer.Null();
    }
  }
  writer.EndArray();
  writer.Name("Sales");
  writer.BeginArray();
  for (const auto& sale : Sales) {
    if (sale) {
      sale->Write(writer);
    } else {
      writer.Null();
    }
  }
  writer.EndArray();
}

std::shared_ptr<PremiumMarketData> PremiumMarketData::Read(const RecordReader& reader) {
  auto data = std::make_shared<PremiumMarketData>();
  data->IAPWhale = reader.Int32("IAPWhale", data->IAPWhale);
  // The record's own list, empty here, is handed over as the fallback, and the assignment fills
  // the member again.
  data->ProductIAPs = reader.ObjectList("ProductIAPs", std::move(data->ProductIAPs),
                                        [](const RecordReader& entry) { return ProductData::Read(entry); });
  data->Sales =
      reader.ObjectList("Sales", std::move(data->Sales), [](const RecordReader& entry) { return SaleData::Read(entry); });
  return data;
}

}  // namespace game::storage
