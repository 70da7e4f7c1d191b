#pragma once
// PremiumMarketEconomics: content/settings/premium_market_economics.json, the market's catalogue in
// four lists: the bundles of the offer dialogs, the market's bundles, the booster packs and the bonus
// packs. All empty by default.
//
//   {"Bundles": [{"Id": "sleuth_bundle", "Data": {"Id": "sleuth_bundle", "Type": 0},
//                 "Boosters": [{"Data": "HelpFindData", "Count": 5}],
//                 "Bonuses": [{"Data": "InfinityLivesData", "EstimatedTime": 3600}]}],
//    "BoosterPacks": [{"Id": "help_find_pack", "Data": {"Id": "help_find_pack"},
//                      "Booster": {"Data": "HelpFindData", "Count": 3}}]}
//
// A payload is named by its kind: "AddTimeData" or "HelpFindData" for a booster, "InfinityLivesData"
// for a bonus, "NoAdsData" for a custom item. Any other name, a missing one, or a custom item of
// another kind fails the load with file and path, so a catalogue the grants could not pay never ships.
// Absent members keep the code defaults of premium_products.h; unknown members fail the load.
#include <memory>
#include <vector>

#include "game/economy/market/premium_products.h"
#include "platform/json/object_reader.h"

namespace game {

struct PremiumMarketEconomics {
  static constexpr const char* kContentKey = "settings/premium_market_economics";

  std::vector<std::shared_ptr<BundleProduct>> Offers;
  std::vector<std::shared_ptr<BundleProduct>> Bundles;
  std::vector<std::shared_ptr<BoosterPackProduct>> BoosterPacks;
  std::vector<std::shared_ptr<BonusPackProduct>> BonusPacks;

  static PremiumMarketEconomics Read(platform::json::ObjectReader& reader);
};

}  // namespace game
