// The catalogue file's reader: payload kinds by name, and the entries it refuses with their path.
#include "game/economy/market/premium_market_economics.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/json/json.h"
#include "platform/json/json_error.h"

namespace game {
namespace {

// The name passed to the reader stands in for a file name; the list and index path is added by the
// reader as it goes down into the text.
PremiumMarketEconomics ReadText(const std::string& text) {
  platform::json::ObjectReader reader(platform::json::Json::parse(text), "economics.json");
  return PremiumMarketEconomics::Read(reader);
}

TEST(PremiumMarketEconomicsTest, ReadsEveryListWithItsPayloads) {
  // Several fields are left out on purpose to reach the defaults: the second booster has no Count,
  // and the offer gives neither its discount percent nor its duration.
  const auto e = ReadText(R"({
    "Offers": [{"Id": "newbie_set_bundle", "Data": {"Id": "newbie_set_bundle", "Type": 1}, "IsDiscount": true,
                "DiscountData": {"Id": "newbie_set_bundle_discount_50", "Type": 1},
                "Boosters": [{"Data": "HelpFindData", "Count": 3}, {"Data": "AddTimeData"}],
                "Bonuses": [{"Data": "InfinityLivesData", "EstimatedTime": 3600}]}],
    "Bundles": [{"Id": "no_ads", "Data": {"Id": "no_ads", "Type": 1}, "IsCustom": true,
                 "CustomProducts": [{"Data": "NoAdsData"}]}],
    "BoosterPacks": [{"Id": "add_time_pack", "Data": {"Id": "add_time_pack"}, "Booster": {"Data": "AddTimeData", "Count": 5}}],
    "BonusPacks": [{"Id": "all_lives", "Data": {"Id": "all_lives"}, "Bonus": {"Data": "InfinityLivesData", "IsInfinity": false, "Count": 2}}]})");
  ASSERT_EQ(e.Offers.size(), 1u);
  const auto& offer = *e.Offers[0];
  // With IsDiscount set, the id that is bought comes from DiscountData and not from Data.
  EXPECT_EQ(offer.BoughtId(), "newbie_set_bundle_discount_50");
  ASSERT_EQ(offer.Boosters.size(), 2u);
  EXPECT_EQ(typeid(*offer.Boosters[0].Data), typeid(HelpFindData));
  // A missing Count reads as 1; the 50 percent and the 43200 seconds below are defaults as well.
  EXPECT_EQ(offer.Boosters[1].Count, 1);
  EXPECT_EQ(offer.DiscountPercents, 50);
  EXPECT_EQ(offer.DiscountEstimatedTime, 43200);
  // The estimated time is in seconds, so 3600 is shown as one hour.
  EXPECT_EQ(GetBonusText(offer.Bonuses[0]), "+1h");
  EXPECT_TRUE(e.Bundles[0]->IsCustom);
  EXPECT_EQ(e.BoosterPacks[0]->GetText(), "+5");
  // With IsInfinity false the bonus is a number of items, so its text is the count and not a
  // duration.
  EXPECT_EQ(e.BonusPacks[0]->GetText(), "+2");
}

TEST(PremiumMarketEconomicsTest, RefusesPayloadsTheGrantsCannotPay) {
  struct Case {
    const char* text;
    const char* path;
  };
  // Most payload names here are real but stand in the wrong list: HelpFindData is accepted as a
  // booster above and refused as a bonus or custom product. The expected path leads to the bad
  // item, with indexes from zero; a missing Data is named itself, while a discount without its
  // data is reported at the product.
  const Case cases[] = {
      {R"({"Bundles": [{"Id": "a", "Data": {"Id": "a"}, "Boosters": [{"Data": "ProjectorData"}]}]})", "/Bundles/0/Boosters/0"},
      {R"({"Bundles": [{"Id": "a", "Data": {"Id": "a"}, "Bonuses": [{"Data": "HelpFindData"}]}]})", "/Bundles/0/Bonuses/0"},
      {R"({"Bundles": [{"Id": "a", "Data": {"Id": "a"}, "CustomProducts": [{"Data": "HelpFindData"}]}]})", "/Bundles/0/CustomProducts/0"},
      {R"({"BoosterPacks": [{"Id": "a", "Data": {"Id": "a"}, "Booster": {}}]})", "/BoosterPacks/0/Booster"},
      {R"({"Offers": [{"Id": "a", "Data": {"Id": "a"}, "IsDiscount": true}]})", "/Offers/0"},
      {R"({"Bundles": [{"Id": "a"}]})", "/Bundles/0/Data"},
  };
  for (const auto& c : cases) {
    try {
      ReadText(c.text);
      // Records a failure without throwing, so the loop goes on to the remaining cases.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const platform::json::JsonError& error) {
      // Only the path is compared, which leaves the wording of the message free to change.
      EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game
