/*
 * Builds the market catalogue from JSON, top down: Read walks the four lists, ReadBundle and
 * ReadBase fill the products, and small readers build each item. Payload names become payload
 * objects here, and the grants later tell items apart by the class of those objects, so a new kind
 * needs a branch both here and there. Optional members pass the field's current value as the
 * fallback, which keeps the defaults in the structs alone.
 */
#include "game/economy/market/premium_market_economics.h"

#include <string>

namespace game {

namespace {

using platform::json::ObjectReader;

ProductConfig ReadConfig(ObjectReader reader) {
  ProductConfig config;
  config.Id = reader.Require<std::string>("Id");
  // Without "Type" the fallback is the struct's Consumable, cast to 0: {"Id": "help_find_pack"}
  // passes the range check and stays consumable.
  const int32_t type = reader.Get<int32_t>("Type", static_cast<int32_t>(config.Type));
  // Checked before the cast, since static_cast would accept 3 and yield a ProductType that matches
  // no enumerator.
  if (type < 0 || type > 2) reader.FailAt("Type", "expected 0, 1 or 2, got " + std::to_string(type));
  config.Type = static_cast<ProductType>(type);
  // Comes after the last read: a member not asked for by this point counts as unknown. A new field
  // must therefore be read above this line.
  reader.Finish();
  return config;
}

BoosterProduct ReadBooster(ObjectReader reader) {
  BoosterProduct booster;
  const auto kind = reader.Require<std::string>("Data");
  if (kind == "AddTimeData") {
    booster.Data = std::make_shared<AddTimeData>();
  } else if (kind == "HelpFindData") {
    booster.Data = std::make_shared<HelpFindData>();
  } else {
    reader.FailAt("Data", "unknown booster payload '" + kind + "' (AddTimeData or HelpFindData)");
  }
  booster.Count = reader.Get<int32_t>("Count", booster.Count);
  reader.Finish();
  return booster;
}

// An item such as {"Data": "InfinityLivesData", "EstimatedTime": 3600} sets only the payload and
// the time; IsInfinity and Count keep their struct values.
BonusProduct ReadBonus(ObjectReader reader) {
  BonusProduct bonus;
  const auto kind = reader.Require<std::string>("Data");
  if (kind != "InfinityLivesData") reader.FailAt("Data", "unknown bonus payload '" + kind + "' (InfinityLivesData)");
  bonus.Data = std::make_shared<InfinityLivesData>();
  bonus.IsInfinity = reader.Get<bool>("IsInfinity", bonus.IsInfinity);
  bonus.Count = reader.Get<int32_t>("Count", bonus.Count);
  bonus.EstimatedTime = reader.Get<int32_t>("EstimatedTime", bonus.EstimatedTime);
  reader.Finish();
  return bonus;
}

// The payload name is the only member accepted. AwardManager makes the same demand of custom
// items, so both checks have to change together if another kind is added.
CustomProduct ReadCustom(ObjectReader reader) {
  const auto kind = reader.Require<std::string>("Data");
  if (kind != "NoAdsData") reader.FailAt("Data", "a custom item must be NoAdsData, got '" + kind + "'");
  reader.Finish();
  return {std::make_shared<NoAdsData>()};
}

// Reads the members shared by every product kind and leaves out Finish, because the caller still
// has its own members to read from the same object. "Id" is required twice, on the product and
// inside "Data", and the two are not compared.
void ReadBase(ObjectReader& reader, PremiumProduct& product) {
  product.IsPermanent = reader.Get<bool>("IsPermanent", product.IsPermanent);
  product.Id = reader.Require<std::string>("Id");
  product.Data = ReadConfig(reader.Child("Data"));
}

std::shared_ptr<BundleProduct> ReadBundle(ObjectReader reader) {
  auto bundle = std::make_shared<BundleProduct>();
  ReadBase(reader, *bundle);
  // Read before DiscountData, because it decides whether a missing DiscountData is an error. When
  // present, DiscountData is read and validated even if the bundle is not discounted.
  bundle->IsDiscount = reader.Get<bool>("IsDiscount", bundle->IsDiscount);
  if (reader.Has("DiscountData")) {
    bundle->DiscountData = ReadConfig(reader.Child("DiscountData"));
  } else if (bundle->IsDiscount) {
    reader.Fail("a discounted bundle needs DiscountData");
  }
  bundle->DiscountPercents = reader.Get<int32_t>("DiscountPercents", bundle->DiscountPercents);
  bundle->DiscountEstimatedTime = reader.Get<int32_t>("DiscountEstimatedTime", bundle->DiscountEstimatedTime);
  bundle->IsCustom = reader.Get<bool>("IsCustom", bundle->IsCustom);
  // All three item lists are read whatever IsCustom says, so a mistake in a list that will not be
  // granted still fails the load. An absent list stays empty.
  if (reader.Has("CustomProducts")) {
    for (ObjectReader item : reader.Array("CustomProducts")) bundle->CustomProducts.push_back(ReadCustom(item));
  }
  if (reader.Has("Boosters")) {
    for (ObjectReader item : reader.Array("Boosters")) bundle->Boosters.push_back(ReadBooster(item));
  }
  if (reader.Has("Bonuses")) {
    for (ObjectReader item : reader.Array("Bonuses")) bundle->Bonuses.push_back(ReadBonus(item));
  }
  reader.Finish();
  return bundle;
}

std::vector<std::shared_ptr<BundleProduct>> ReadBundles(ObjectReader& reader, const char* name) {
  std::vector<std::shared_ptr<BundleProduct>> bundles;
  // An absent list yields an empty one, so a catalogue may hold only the lists it uses.
  if (!reader.Has(name)) return bundles;
  for (ObjectReader entry : reader.Array(name)) bundles.push_back(ReadBundle(entry));
  return bundles;
}

}  // namespace

PremiumMarketEconomics PremiumMarketEconomics::Read(ObjectReader& reader) {
  PremiumMarketEconomics economics;
  economics.Offers = ReadBundles(reader, "Offers");
  economics.Bundles = ReadBundles(reader, "Bundles");
  if (reader.Has("BoosterPacks")) {
    for (ObjectReader entry : reader.Array("BoosterPacks")) {
      auto pack = std::make_shared<BoosterPackProduct>();
      ReadBase(entry, *pack);
      pack->Booster = ReadBooster(entry.Child("Booster"));
      // Closes the entry that ReadBase left open, after "Booster" has been read; the bonus packs
      // below follow the same order.
      entry.Finish();
      economics.BoosterPacks.push_back(std::move(pack));
    }
  }
  if (reader.Has("BonusPacks")) {
    for (ObjectReader entry : reader.Array("BonusPacks")) {
      auto pack = std::make_shared<BonusPackProduct>();
      ReadBase(entry, *pack);
      pack->Bonus = ReadBonus(entry.Child("Bonus"));
      entry.Finish();
      economics.BonusPacks.push_back(std::move(pack));
    }
  }
  reader.Finish();
  return economics;
}

}  // namespace game
