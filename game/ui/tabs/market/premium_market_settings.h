#pragma once
// PremiumMarketSettings: content/settings/premium_market.json, the templates of the market's views:
// the group parts (spacer, title, the three group layouts), the preview items of a bundle's
// boosters and bonuses (market and offer-dialog styles) and the product cards, one per catalogue
// product (chosen by the card's "Id").
//
//   {"GroupTitle": "templates/ui/market/group_title", "Products": ["templates/ui/market/sleuth_bundle"]}
//
// Every member is a template key; an absent one keeps the default below. Unknown members fail the load.
#include <string>
#include <vector>

#include "platform/json/object_reader.h"

namespace game {

struct PremiumMarketSettings {
  static constexpr const char* kContentKey = "settings/premium_market";

  std::string Blank = "templates/ui/market/blank";
  std::string GroupTitle = "templates/ui/market/group_title";
  std::string SalesGroup = "templates/ui/market/sales_group";
  std::string BundlesGroup = "templates/ui/market/bundles_group";
  std::string BoostersGroup = "templates/ui/market/boosters_group";
  std::string AddTimeItem = "templates/ui/market/add_time_item";
  std::string HelpFindItem = "templates/ui/market/help_find_item";
  std::string InfinityLivesItem = "templates/ui/market/infinity_lives_item";
  std::string AddTimeOfferItem = "templates/ui/market/add_time_offer_item";
  std::string HelpFindOfferItem = "templates/ui/market/help_find_offer_item";
  std::string InfinityLivesOfferItem = "templates/ui/market/infinity_lives_offer_item";
  std::vector<std::string> Products;

  static PremiumMarketSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
