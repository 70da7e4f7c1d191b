#pragma once
// The catalogue records of the premium market: what is sold and what each product grants.
//
//   BundleProduct bundle;                       // several boosters and bonuses, or no-ads
//   bundle.Id = "newbie_set_bundle";            // the catalogue id: look-ups and views
//   bundle.Data = {"newbie_set_bundle", ProductType::NonConsumable};   // bought and counted under
//   bundle.Boosters.push_back({std::make_shared<HelpFindData>(), 3});
//   bundle.BoughtId();                          // DiscountData.Id while discounted, else Data.Id
//
// Kinds are told apart by their exact type (AwardManager grants each kind its own way), so the leaf
// types are final. The catalogue is read from content/settings/premium_market_economics.json
// (PremiumMarketEconomics) and shared, never changed, after start-up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/bonus/bonus_product.h"
#include "game/economy/market/booster_payloads.h"
#include "game/economy/market/custom_product_data.h"
#include "game/economy/market/market_products_settings.h"

namespace game {

struct BoosterProduct {
  std::shared_ptr<const BoosterData> Data;
  int32_t Count = 1;

  std::string GetText() const;  // "+3"
};

struct CustomProduct {
  std::shared_ptr<const CustomProductData> Data;
};

// "+1h" for infinite lives of an hour (the short timer form), "+2" for a counted bonus.
std::string GetBonusText(const BonusProduct& bonus);

class PremiumProduct {
 public:
  virtual ~PremiumProduct() = default;

  bool IsPermanent = false;  // always listed among the sales
  std::string Id;            // the catalogue id
  ProductConfig Data;        // the id it is bought and counted under, and its kind

  // The id a purchase counts: Data.Id unless a discount says otherwise.
  virtual std::string BoughtId() const { return Data.Id; }
  bool IsOneTime() const { return Data.Type == ProductType::NonConsumable; }
};

class BundleProduct final : public PremiumProduct {
 public:
  bool IsDiscount = false;
  ProductConfig DiscountData;
  int32_t DiscountPercents = 50;
  int32_t DiscountEstimatedTime = 43200;  // seconds of a new sale
  bool IsCustom = false;
  std::vector<CustomProduct> CustomProducts;
  std::vector<BoosterProduct> Boosters;
  std::vector<BonusProduct> Bonuses;

  std::string BoughtId() const override { return IsDiscount ? DiscountData.Id : Data.Id; }
  std::string Time() const;  // DiscountEstimatedTime as a timer
};

class PackProduct : public PremiumProduct {
 public:
  virtual std::string GetText() const = 0;
};

class BoosterPackProduct final : public PackProduct {
 public:
  BoosterProduct Booster;
  std::string GetText() const override { return Booster.GetText(); }
};

class BonusPackProduct final : public PackProduct {
 public:
  BonusProduct Bonus;
  std::string GetText() const override { return GetBonusText(Bonus); }
};

}  // namespace game
