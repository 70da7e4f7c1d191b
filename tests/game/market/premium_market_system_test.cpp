// PremiumMarketSystem over the real game: the catalogue filter, every kind of grant with what the
// store holds afterwards, the purchase counters, and the look-ups that answer null.
#include "game/economy/market/premium_market_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/states/game_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/market/award_manager.h"
#include "game/economy/market/premium_market_economics.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/json/json.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

// The id is copied into the bundle first and moved into Data second; the other way round, Id would
// receive a moved-from string.
std::shared_ptr<BundleProduct> Bundle(std::string id, ProductType type) {
  auto bundle = std::make_shared<BundleProduct>();
  bundle->Id = id;
  bundle->Data = {std::move(id), type};
  return bundle;
}

// The product type is left at its default, which the market treats as consumable: the pack stays
// listed whatever its count.
std::shared_ptr<BoosterPackProduct> HelpFindPack(int32_t count) {
  auto pack = std::make_shared<BoosterPackProduct>();
  pack->Id = pack->Data.Id = "help_find_pack";
  pack->Booster = {std::make_shared<HelpFindData>(), count};
  return pack;
}

class PremiumMarketSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
    data = game.Resolve<GamePlayDataService>();
  }

  // A market over its own catalogue, initialised against what is saved now.
  std::shared_ptr<PremiumMarketSystem> Market() {
    // Fill economics and set the counts before calling this, because Initialize filters the
    // catalogue by them.
    auto market = std::make_shared<PremiumMarketSystem>(economics, game.Resolve<AwardManager>(), data,
                                                        game.Resolve<LivesService>());
    market->Initialize();
    return market;
  }
  // Changes a record that already exists, in memory only. A key with no record is passed over
  // silently, and the store sees the new count at the next save.
  void SetCount(const std::string& key, int32_t count) {
    for (auto& record : data->GamePlayData()->StorageData().PremiumMarket().GetData()->ProductIAPs) {
      if (record->Key == key) record->IAPCount = count;
    }
  }
  // The document as the store holds it.
  platform::json::Json Saved(const char* record) const {
    // Parses the stored text anew at each call, so it shows what was really saved; at() throws
    // when the record is absent.
    return platform::json::Json::parse(game.Store().GetString("data")).at(record);
  }
  int32_t SavedCount(const std::string& key) const {
    const auto market = Saved("premium_market");
    for (const auto& entry : market.at("ProductIAPs")) {
      if (entry.at("Key") == key) return entry.at("IAPCount").get<int32_t>();
    }
    // Keeps a key with no record apart from a known product that has been bought zero times.
    return -1;
  }

  // Mutable so that the const helpers above can reach the game's store.
  mutable testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<PremiumMarketEconomics> economics = std::make_shared<PremiumMarketEconomics>();
};

TEST_F(PremiumMarketSystemTest, OwnedOneTimeProductsAreFilteredOutAndConsumablesStayInOrder) {
  // One bundle for each outcome: newbie_set_bundle is one-time and owned, so it goes;
  // sleuth_bundle is consumable and stays; no_ads is one-time with nothing bought and stays;
  // unlisted_bundle is one-time with no record and goes, with a log line.
  economics->Bundles = {Bundle("newbie_set_bundle", ProductType::NonConsumable), Bundle("sleuth_bundle", ProductType::Consumable),
                        Bundle("no_ads", ProductType::NonConsumable), Bundle("unlisted_bundle", ProductType::NonConsumable)};
  economics->BoosterPacks = {HelpFindPack(3)};
  SetCount("newbie_set_bundle", 1);
  SetCount("help_find_pack", 7);
  // Opened before the market is made, because the missing record is reported during Initialize.
  platform::LogCapture logs;
  auto market = Market();

  ASSERT_EQ(market->Bundles().size(), 2u);
  EXPECT_EQ(market->Bundles()[0]->Id, "sleuth_bundle");
  EXPECT_EQ(market->Bundles()[1]->Id, "no_ads");
  ASSERT_EQ(market->BoosterPacks().size(), 1u) << "a consumable stays whatever its count";
  EXPECT_EQ(logs.Count("No purchase record for unlisted_bundle"), 1u) << "a one-time product without a record";

  // Cleared so that the counts below cover only the look-ups. Both answer null, but an owned
  // product is silent while an unknown id is logged.
  logs.Clear();
  EXPECT_EQ(market->FindProductById("newbie_set_bundle"), nullptr);
  EXPECT_EQ(logs.Count("Can not find product"), 0u) << "an owned, filtered-out product is no error";
  EXPECT_EQ(market->FindProductById("nothing_like_it"), nullptr);
  EXPECT_EQ(logs.Count("[PremiumMarketSystem] Can not find product with id:nothing_like_it"), 1u);
  EXPECT_EQ(market->PurchaseCount("nothing_like_it"), 0) << "a missing record counts as never bought";
}

TEST_F(PremiumMarketSystemTest, EveryPayloadKindIsGrantedAndSavedWithItsCounter) {
  auto bundle = Bundle("sleuth_bundle", ProductType::Consumable);
  bundle->Boosters = {{std::make_shared<HelpFindData>(), 2}, {std::make_shared<AddTimeData>(), 3}};
  bundle->Bonuses = {BonusProduct{.Data = std::make_shared<InfinityLivesData>(), .EstimatedTime = 600}};
  auto noAds = Bundle("no_ads", ProductType::NonConsumable);
  noAds->IsCustom = true;
  noAds->CustomProducts = {{std::make_shared<NoAdsData>()}};
  noAds->Boosters = {{std::make_shared<HelpFindData>(), 50}};  // a custom bundle grants only no-ads
  economics->Bundles = {bundle, noAds};
  economics->BoosterPacks = {HelpFindPack(3)};
  auto& storage = data->GamePlayData()->StorageData();
  // The starting balances are read and not assumed, so the expected sums hold whatever a first
  // launch gives the player.
  const int32_t hints = storage.HelpFindBooster().GetData()->ItemsCount();
  const int32_t times = storage.AddTimeBooster().GetData()->ItemsCount();
  // Lowered to 1 so that the refill to 5 can be seen; with full lives the check below would prove
  // nothing.
  storage.Lives().GetData()->SetLivesCount(1);
  auto market = Market();
  std::vector<std::string> order;
  auto purchased = market->OnProductPurchased.Subscribe([&](const std::string& id) { order.push_back("purchased " + id); });

  market->BuyPremiumProduct("sleuth_bundle", [&] { order.push_back("success"); }, [&] { order.push_back("callback"); });
  // The grant's success callback runs first, then the event with the bought id, then the final
  // callback, so code in the last one can rely on subscribers having run.
  EXPECT_EQ(order, (std::vector<std::string>{"success", "purchased sleuth_bundle", "callback"}));
  // What the store holds now, as after a crash: the counter and the grant alike.
  EXPECT_EQ(Saved("player_booster_help_find").at("ItemsCount"), hints + 2);
  EXPECT_EQ(Saved("player_booster_add_time").at("ItemsCount"), times + 3);
  // The bonus was given as 600 seconds, and that is what the timer starts from.
  EXPECT_FLOAT_EQ(Saved("player_bonus_infinity_lifes").at("remainingTime").get<float>(), 600.0f);
  EXPECT_EQ(Saved("player_lifes").at("LivesCount"), 5) << "infinite lives refill the lives";
  EXPECT_EQ(SavedCount("sleuth_bundle"), 1);
  // Goes up by one with each purchase, whatever the product: 1 here, and 3 after the pack and the
  // no-ads bundle below.
  EXPECT_EQ(Saved("premium_market").at("IAPWhale"), 1);

  market->BuyPremiumProduct("help_find_pack");
  // The pack's 3 come on top of the bundle's 2.
  EXPECT_EQ(Saved("player_booster_help_find").at("ItemsCount"), hints + 5);

  market->BuyPremiumProduct("no_ads");
  EXPECT_TRUE(data->GameFastData()->IsNoAds());
  // The sum stays at 5; granting the custom bundle's boosters would have made it 55.
  EXPECT_EQ(Saved("player_booster_help_find").at("ItemsCount"), hints + 5) << "the custom bundle's boosters are not granted";
  EXPECT_EQ(Saved("premium_market").at("IAPWhale"), 3);
}

TEST_F(PremiumMarketSystemTest, ADiscountedBundleCountsItsDiscountId) {
  auto bundle = Bundle("newbie_set_bundle", ProductType::NonConsumable);
  bundle->IsDiscount = true;
  // The discount has its own id and its own purchase record, apart from the bundle's.
  bundle->DiscountData = {"newbie_set_bundle_discount_50", ProductType::NonConsumable};
  economics->Offers = {bundle};
  auto market = Market();
  std::string bought;
  auto purchased = market->OnProductPurchased.Subscribe([&](const std::string& id) { bought = id; });
  // Bought by the plain id, which is what the catalogue is searched by; the event and the counter
  // then use the discount id.
  market->BuyPremiumProduct("newbie_set_bundle");
  EXPECT_EQ(bought, "newbie_set_bundle_discount_50");
  EXPECT_EQ(SavedCount("newbie_set_bundle_discount_50"), 1);
  // Zero and not -1: the plain id has a record, and the purchase left it alone.
  EXPECT_EQ(SavedCount("newbie_set_bundle"), 0);
}

TEST_F(PremiumMarketSystemTest, AnIdThatIsNotListedBuysNothing) {
  // Already owned, so the filter takes it out of the market, and the id is then as unlisted as one
  // that was not in the catalogue.
  economics->Bundles = {Bundle("newbie_set_bundle", ProductType::NonConsumable)};
  SetCount("newbie_set_bundle", 1);
  // Saved first, so the text kept for comparison already holds the count of 1 and can differ later
  // only if the purchase changes and saves something.
  data->Save();
  auto market = Market();
  const std::string before = game.Store().GetString("data");
  bool called = false;
  auto purchased = market->OnProductPurchased.Subscribe([&](const std::string&) { called = true; });
  // The event and both callbacks set the same flag, so one check covers all three.
  market->BuyPremiumProduct("newbie_set_bundle", [&] { called = true; }, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(game.Store().GetString("data"), before) << "nothing counted or saved";
}

TEST_F(PremiumMarketSystemTest, MalformedProductsAreRefusedBeforeAnythingIsGranted) {
  auto award = game.Resolve<AwardManager>();
  auto custom = Bundle("no_ads", ProductType::NonConsumable);
  custom->IsCustom = true;
  // The good item comes first and the null second, so granting items one by one would switch ads
  // off before reaching the bad one. The check after the throw shows that the list is examined
  // before the first grant.
  custom->CustomProducts = {{std::make_shared<NoAdsData>()}, {nullptr}};
  EXPECT_THROW(award->Award("iap", custom.get()), platform::ArgumentNullException);
  EXPECT_FALSE(data->GameFastData()->IsNoAds()) << "no item of a bad custom bundle is granted";
  EXPECT_THROW(award->Award("iap", nullptr), platform::ArgumentNullException);
  auto pack = HelpFindPack(1);
  // The pack itself is valid and only its payload is null, which is refused with the same
  // exception as a null product.
  pack->Booster.Data = nullptr;
  EXPECT_THROW(award->Award("iap", pack.get()), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
