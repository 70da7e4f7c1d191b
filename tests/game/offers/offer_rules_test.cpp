// The menu offers' choice as a table of player states, the on-demand entry by dialog id, and the
// rate-us rule as a table over the stored stamps, over a fake dialog opener and the real saved data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/market/award_manager.h"
#include "game/economy/offers/offer_manager.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/services/ntp/device_time_service.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/first_launch_writers.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

// Stands in for the dialog layer: it records each opening in call order and keeps an open flag per
// offer kind, so the rules can be tested without any view.
class FakeDialogs final : public IOfferDialogs {
 public:
  void ShowOfferDialog(OfferKind kind, const std::string& reason) override {
    // The entry is the table's dialog id, a space and the reason, for example
    // "infinite_lives_offer_dialog lives_equal_1".
    opened.push_back(std::string(OfferTable::Of(kind).DialogId) + " " + reason);
    open[static_cast<size_t>(kind)] = true;
  }
  void HideOfferDialog(OfferKind kind) override { open[static_cast<size_t>(kind)] = false; }
  bool IsOfferDialogOpen(OfferKind kind) const override { return open[static_cast<size_t>(kind)]; }
  // Play offers go into the same list but carry no reason and set no open flag, which is why the
  // expected entry is the bare "regular_offer_dialog".
  void ShowPlayOfferDialog(PlayOfferKind kind) override {
    opened.push_back(kind == PlayOfferKind::Regular ? "regular_offer_dialog" : "hidden_stuff_offer_dialog");
  }
  std::vector<std::string> opened;
  // Indexed by the numeric value of OfferKind without a bounds check, so a kind's value has to
  // stay below 6.
  bool open[6] = {};
};

// The fixture hands one instance to the manager and the services, so a test sets a level fact in
// one place for all of them.
class FakeFacts final : public IOfferLevelFacts {
 public:
  bool IsPreviousLevelStuff() const override { return previousStuff; }
  int32_t StarsCount() const override { return stars; }
  int32_t StarsProgressIndex() const override { return progressIndex; }
  bool previousStuff = false;
  int32_t stars = 0;
  int32_t progressIndex = 0;
};

class FakeNoAds final : public INoAdsOfferCondition {
 public:
  bool IsReadyToShowNoAds() const override { return ready; }
  bool ready = false;
};

// Turns each event into one line of text, so that a test can compare a whole event with a single
// string.
class Analytics final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  void SendEvent(std::shared_ptr<IAnalyticEvent> e, bool) override {
    auto params = e->Parameters();
    std::string line = e->Name();
    for (const auto& [key, value] : params.Entries()) {
      // Only string parameters are added, in the order of the entries; a parameter of another type
      // leaves no trace in the line.
      if (const auto* text = std::get_if<std::string>(&value)) line += " " + *text;
    }
    sent.push_back(line);
  }
  std::vector<std::string> sent;
};

// One row of the table. The defaults describe a player with 5 lives, 3 hints and a second session,
// so a row names only what differs. The newbie set counts as not bought by default, and rows that
// are about a later offer set newbieBought to 1 to get it out of the way.
struct PlayerState {
  const char* name;
  bool previousStuff = false;
  int32_t stuffCompleted = 0;
  bool noAdsReady = false;
  bool ownsNoAds = false;
  int32_t newbieBought = 0;
  int32_t lives = 5;
  int32_t hints = 3;
  int32_t sessions = 2;
  // Its length also sets how many returns are played. A closing "" demands one more return that
  // opens nothing, which proves that the earlier offers do not repeat.
  std::vector<std::string> opened;  // over successive returns to the menu
};

class OfferRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
    data = game.Resolve<GamePlayDataService>();
  }

  // Writes the state into the saved records, then builds new services and a new manager over them.
  // New objects carry no memory of offers already shown, so each call acts like a fresh process,
  // while the storage is shared between calls. Every field of the state must therefore be written
  // each time, or a value from the previous row would leak into the next.
  std::shared_ptr<OfferManager> Build(const PlayerState& s) {
    auto& storage = data->GamePlayData()->StorageData();
    facts->previousStuff = s.previousStuff;
    // All ten entries are reset first, so wins from an earlier row do not count. The loop below
    // writes by index, so stuffCompleted may not exceed 10.
    storage.Stuff().GetData()->levelsCompleted.assign(10, 0);
    for (int i = 0; i < s.stuffCompleted; ++i) storage.Stuff().GetData()->levelsCompleted[i] = 1;
    noAds->ready = s.noAdsReady;
    data->GameFastData()->SetIsNoAds(s.ownsNoAds);
    // Changes the count on a record that already exists; it adds none when the key is absent.
    for (auto& record : storage.PremiumMarket().GetData()->ProductIAPs) {
      if (record->Key == "newbie_set_bundle") record->IAPCount = s.newbieBought;
    }
    storage.Lives().GetData()->SetLivesCount(s.lives);
    storage.HelpFindBooster().GetData()->SetItemsCount(s.hints);
    data->GameFastData()->SetSessionsCount(s.sessions);
    auto market = std::make_shared<PremiumMarketSystem>(std::make_shared<PremiumMarketEconomics>(),
                                                        game.Resolve<AwardManager>(), data, game.Resolve<LivesService>());
    market->Initialize();
    auto settings = std::make_shared<OfferSettings>();
    // These two are kept in the fixture so that tests can question the very instances the manager
    // uses. The next Build replaces them.
    newbie = std::make_shared<NewbieSetOfferService>(dialogs, facts, analytics, market);
    lives = std::make_shared<InfinityLivesOfferService>(dialogs, facts, analytics, data);
    auto manager = std::make_shared<OfferManager>(
        facts, std::make_shared<RegularOfferService>(dialogs, settings, data), newbie, lives,
        std::make_shared<MoreHintsOfferService>(dialogs, facts, analytics, data),
        std::make_shared<SleuthPackOfferService>(dialogs, facts, analytics, data),
        std::make_shared<DetectivePackOfferService>(dialogs, facts, analytics, data), dialogs, data, noAds);
    manager->Initialize();
    return manager;
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  std::shared_ptr<FakeFacts> facts = std::make_shared<FakeFacts>();
  std::shared_ptr<FakeNoAds> noAds = std::make_shared<FakeNoAds>();
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
  std::shared_ptr<NewbieSetOfferService> newbie;
  std::shared_ptr<InfinityLivesOfferService> lives;
};

// The rows fix both the conditions and their priority. With one life and no newbie set bought, the
// first return opens the newbie set, the second the infinite lives offer, and the third nothing.
TEST_F(OfferRulesTest, EachPlayerStateOpensItsOfferInOrderAndEachAtMostOncePerProcess) {
  const PlayerState states[] = {
      {.name = "eight hidden-stuff levels, back from one", .previousStuff = true, .stuffCompleted = 8,
       .opened = {"regular_offer_dialog", ""}},
      {.name = "seven: no bundle after a hidden-stuff level", .previousStuff = true, .stuffCompleted = 7,
       .opened = {""}},
      {.name = "seven, but no-ads is due", .previousStuff = true, .stuffCompleted = 7, .noAdsReady = true,
       .opened = {"no_ads_offer_dialog is_ready_to_show", ""}},
      {.name = "no-ads owned is never offered", .noAdsReady = true, .ownsNoAds = true, .newbieBought = 1,
       .opened = {""}},
      {.name = "one life, newbie set not bought: the newbie set first", .lives = 1,
       .opened = {"newbie_set_offer_dialog is_ready_to_show", "infinite_lives_offer_dialog lives_equal_1", ""}},
      {.name = "two hints", .newbieBought = 1, .hints = 2,
       .opened = {"more_hints_offer_dialog hints_less_or_equal_2", ""}},
      {.name = "first session, newbie set bought", .newbieBought = 1, .sessions = 1,
       .opened = {"sleuth_pack_offer_dialog is_ready_to_show", "detective_pack_offer_dialog is_ready_to_show", ""}},
      {.name = "nothing applies", .newbieBought = 1, .opened = {""}},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    dialogs->opened.clear();
    auto manager = Build(state);
    std::vector<std::string> opened;
    for (size_t i = 0; i < state.opened.size(); ++i) {
      dialogs->opened.clear();
      manager->TryShowOfferInMenu();
      // No opening is written as "", so the result lines up with the expected list return by
      // return. Only the first entry is kept; the size check on the next line catches a second
      // one.
      opened.push_back(dialogs->opened.empty() ? "" : dialogs->opened.front());
      EXPECT_LE(dialogs->opened.size(), 1u) << "one offer per return at most";
    }
    EXPECT_EQ(opened, state.opened);
  }
}

TEST_F(OfferRulesTest, MissingRecordsMakeTheConditionsFalseWithoutFailing) {
  // One life would make the lives offer due, so the false result below comes from the missing
  // record and not from the count.
  auto manager = Build({.name = "one life", .newbieBought = 1, .lives = 1, .opened = {}});
  auto& storage = data->GamePlayData()->StorageData();
  // The records are removed only after Build, which writes through these same pointers and would
  // dereference null.
  storage.Lives().SetData(nullptr);
  storage.HelpFindBooster().SetData(nullptr);
  storage.PremiumMarket().GetData()->ProductIAPs.clear();
  EXPECT_FALSE(lives->IsCanShowOfferDialogInMenu());
  EXPECT_FALSE(std::make_shared<MoreHintsOfferService>(dialogs, facts, analytics, data)->IsCanShowOfferDialogInMenu());
  // Without purchase records the newbie set counts as never bought.
  auto market = std::make_shared<PremiumMarketSystem>(std::make_shared<PremiumMarketEconomics>(),
                                                      game.Resolve<AwardManager>(), data, game.Resolve<LivesService>());
  market->Initialize();
  EXPECT_TRUE(std::make_shared<NewbieSetOfferService>(dialogs, facts, analytics, market)->IsCanShowOfferDialogInMenu());
}

TEST_F(OfferRulesTest, TheOneEntryOpensByDialogIdAndMarksItShown) {
  auto manager = Build({.name = "one life", .newbieBought = 1, .lives = 1, .opened = {}});
  manager->ShowOffer("infinite_lives_offer_dialog", "user");
  // An id that matches no offer must be ignored: nothing opens and nothing is thrown.
  manager->ShowOffer("unknown_dialog", "user");
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"infinite_lives_offer_dialog user"}));
  EXPECT_TRUE(lives->IsOfferOpen());
  // Hidden before the menu is tried, so an offer that is still open cannot be the reason for the
  // empty list. The player still has one life, which leaves the shown mark as the cause.
  lives->HideOffer();
  EXPECT_FALSE(lives->IsOfferOpen());
  dialogs->opened.clear();
  manager->TryShowOfferInMenu();
  EXPECT_TRUE(dialogs->opened.empty()) << "opened on demand, so not repeated in the menu";
}

TEST_F(OfferRulesTest, AMenuOfferReportsItsShow) {
  auto manager = Build({.name = "one life", .newbieBought = 1, .lives = 1, .opened = {}});
  manager->TryShowOfferInMenu();
  ASSERT_EQ(analytics->sent.size(), 1u);
  EXPECT_EQ(analytics->sent[0], "pop_up infinite_lives_offer_dialog lives_equal_1 showed");
}

TEST(RateUsRuleTest, IsDueOnlyAfterAWinADayAfterTheLastShowAndAtMostSixTimes) {
  // A fixed clock value, passed to the time service below, keeps the day limit independent of the
  // real time.
  constexpr double kNow = 1'800'000'000.0;
  struct Case {
    const char* name;
    int32_t completed;
    bool rated;
    int32_t shows;
    double lastShow;
    bool shownThisRun;
    bool due;
  };
  // Rows that test the show count use a stamp 90000 s old, which is 25 hours, so the day limit
  // does not interfere. The six-show row differs from the five-show row only in its count, which
  // puts the limit between them.
  const Case cases[] = {
      {"never shown, one win", 1, false, 0, 0.0, false, true},
      {"no win yet", 0, false, 0, 0.0, false, false},
      {"rated", 3, true, 0, 0.0, false, false},
      {"five shows counted", 3, false, 5, kNow - 90000.0, false, true},
      {"six shows counted", 3, false, 6, kNow - 90000.0, false, false},
      {"shown an hour ago", 3, false, 1, kNow - 3600.0, false, false},
      {"shown a day and more ago", 3, false, 1, kNow - 86400.0 - 600.0, false, true},
      {"already shown in this process", 3, false, 1, 0.0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each row keeps stamps and counts from carrying over.
    auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
    auto fast = std::make_shared<GameFastData>(store);
    auto data = std::make_shared<GamePlayDataService>(
        fast, std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters()));
    fast->SetLevelCompletedCount(c.completed);
    fast->SetIsGameRated(c.rated);
    fast->SetRateUsShowCount(c.shows);
    // The stamp is stored as a float, and near 1.8 billion neighbouring floats lie 128 s apart.
    // The row of 86400 + 600 = 87000 s ago is thus stored as 87040 s ago. The 600 s margin exceeds
    // the largest rounding error of 64 s, so a row that close to the day limit keeps its meaning.
    fast->SetRateUsTimeStamp(static_cast<float>(c.lastShow));
    RateUsManager rule(data, std::make_shared<DeviceTimeService>([] { return DateTime::FromSeconds(kNow, DateTimeKind::Utc); }));
    // Plays the part of a show earlier in this run. The row's stamp is 0 and its count 1, so
    // neither of those limits can be what blocks it.
    if (c.shownThisRun) rule.SetIsNeedToShowRateUsDialog(false);
    EXPECT_EQ(rule.IsRateUs(), c.due);
  }
}

}  // namespace
}  // namespace game
