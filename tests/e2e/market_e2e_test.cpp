// The store in the real binary: the player opens the market tab, scrolls to the booster packs and
// takes the help-find pack; the game is closed and started again, and the boosters are still there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json/json_text.h"
#include "tests/e2e/binary_run.h"

namespace {

using platform::json::Json;

class MarketRun : public e2e::BinaryRun {
 protected:
  Json Document() const { return platform::json::ParseText(Read("data"), "data"); }
  static int32_t Purchases(const Json& doc, const std::string& key) {
    for (const auto& entry : doc["premium_market"]["ProductIAPs"]) {
      if (entry["Key"] == key) return entry["IAPCount"].get<int32_t>();
    }
    return -1;
  }
};

TEST_F(MarketRun, ABoosterPackBoughtInTheMarketTabIsThereAfterARestart) {
  ASSERT_EQ(Run("--frames 60"), 0);
  const int32_t before = Document()["player_booster_help_find"]["ItemsCount"].get<int32_t>();

  // Screen pixels of the 540x960 frame: the shop's tab button, a drag up over the bundles, then the
  // help-find pack's button in the boosters row.
  const auto script = dataDir / "market.txt";
  std::ofstream(script) << "tap 150 154 838\n"
                           "drag 230 270 700 270 250 30\n"
                           "tap 340 150 697\n";
  ASSERT_EQ(Run("--frames 420 --input " + Quoted(script)), 0);
  EXPECT_NE(Output().find("[PremiumMarketSystem] Buy product help_find_pack"), std::string::npos) << Output();
  const Json bought = Document();
  EXPECT_EQ(bought["player_booster_help_find"]["ItemsCount"].get<int32_t>(), before + 3);
  EXPECT_EQ(Purchases(bought, "help_find_pack"), 1);
  EXPECT_EQ(bought["premium_market"]["IAPWhale"].get<int32_t>(), 1);

  ASSERT_EQ(Run("--frames 120"), 0);
  const Json again = Document();
  EXPECT_EQ(again["player_booster_help_find"]["ItemsCount"].get<int32_t>(), before + 3);
  EXPECT_EQ(Purchases(again, "help_find_pack"), 1) << "a consumable pack is counted once per purchase";
}

}  // namespace
