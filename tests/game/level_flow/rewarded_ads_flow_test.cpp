/*
 * Plays whole levels in the real game and checks what a watched rewarded ad gives: one more star
 * after a win, more time after a loss. Both tests run in the same order: get an ad ready, start
 * the level, bring it to its end, press the ad button of the dialog, sit through the show, then
 * read the result. Game time moves only as frames are stepped, while the length of the show comes
 * from the manual clock. The analytics file is read last and must hold exactly one watch.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/ads/ad_system.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "platform/app/clock.h"
#include "platform/json/json_text.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_suite.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/scene_query.h"

namespace game::level_flow_test {
namespace {

// The real game with the simulated SDK's headless viewer, which watches rewarded ads to their end.
class RewardedAdsLevelFlowTest : public LevelFlowFixture {
 protected:
  platform::sdk::MediationSdk& Sdk() { return *game.Host().Services().sdks->Mediation(); }

  // The next loads succeed and the next show is watched; steps until the rewarded ad is ready.
  void ARewardedAdIsReady() {
    Sdk().Script().Rewarded({"load:ok", "load:ok", "show:watch"});
    auto adSystem = game.Resolve<AdSystem>();
    ASSERT_TRUE(game.StepUntil([&] { return adSystem->Rewarded()->IsReady(); }, game.FramesFor(80.0)));
  }

  // The simulated viewer watches for up to 30 s of real time, which the manual clock jumps over.
  void WatchTheAd() {
    auto adSystem = game.Resolve<AdSystem>();
    // The start is awaited first, because before it the wait for the end below would be over at
    // once.
    ASSERT_TRUE(game.StepUntil([&] { return adSystem->IsShowing(); }, 60));
    EXPECT_NE(Sdk().CurrentShow(), nullptr);
    game.Host().ManualClock()->Advance(31.0);
    ASSERT_TRUE(game.StepUntil([&] { return !adSystem->IsShowing(); }, 60));
    game.Step(2);
  }

  template <typename Dialog>
  Dialog* WaitForDialog() {
    Dialog* dialog = nullptr;
    // The predicate stores what it finds in dialog, so a timeout leaves null and the caller has to
    // check for it.
    game.StepUntil([&] { return (dialog = testing_support::FindInScenes<Dialog>(game.Host().Stack().World())) != nullptr; },
                   game.FramesFor(5.0));
    StepSeconds(1.0);  // shown and filled
    return dialog;
  }

  void FindEveryItem() {
    for (LevelItem* item : Items()) {
      if (item->IsCollected()) continue;
      auto point = TapPointOf(*item);
      ASSERT_TRUE(point);
      TapWorld(*point);
      StepSeconds(0.3);
    }
  }

  // The "video_ads_watch" lines of the analytics file: placement and result.
  std::vector<std::pair<std::string, std::string>> Watches() const {
    std::vector<std::pair<std::string, std::string>> watches;
    for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
      if (line["name"] != "video_ads_watch") continue;
      watches.emplace_back(line["params"]["placement"], line["params"]["result"]);
      // Checked while collecting, so a watch with another ad type fails the test although it is
      // still returned.
      EXPECT_EQ(line["params"]["ad_type"], "rewarded");
    }
    return watches;
  }
};

TEST_F(RewardedAdsLevelFlowTest, AWinThenTheDoubleStarAdSavesTheExtraStarAndReportsTheWatch) {
  ARewardedAdIsReady();
  StartRegularLevel(1);
  FindEveryItem();
  ASSERT_TRUE(Presenter().IsCompleted());
  auto* finish = WaitForDialog<FinishRegularDialog>();
  ASSERT_NE(finish, nullptr);
  // Read after the win is saved and before the button is pressed, so the difference below comes
  // from the ad alone: 3 stars here must become 4.
  const auto before = platform::json::ParseText(game.Store().GetString("data"), "data");
  const int starsAfterWin = before["player_stars"]["StarsCount"];

  finish->OnAdButtonClick();
  WatchTheAd();
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }, game.FramesFor(10.0)));

  const auto saved = platform::json::ParseText(game.Store().GetString("data"), "data");
  EXPECT_EQ(saved["player_stars"]["StarsCount"], starsAfterWin + 1);
  game.Step(10);  // the analytics queue sends one event per frame
  EXPECT_EQ(Watches(), (std::vector<std::pair<std::string, std::string>>{{"add_one_star", "watched"}}));
}

TEST_F(RewardedAdsLevelFlowTest, ALossThenTheSixtySecondsAdContinuesTheLevelToAWin) {
  ARewardedAdIsReady();
  StartRegularLevel(1);
  LevelTimer& timer = Presenter().Timer();
  auto empty = EmptyPoint();
  ASSERT_TRUE(empty);
  // The cap of 80 rounds of 0.6 s keeps the loop finite; it ends earlier once the timer is at 0.
  for (int i = 0; i < 80 && timer.RemainingTime() > 0.0f; ++i) {
    StepSeconds(0.6);
    TapWorld(*empty);
  }
  auto* fail = WaitForDialog<FailDialog>();
  ASSERT_NE(fail, nullptr);
  EXPECT_FALSE(Presenter().IsCompleted());

  fail->OnContinueButtonClick();
  WatchTheAd();
  // A lower bound and not exactly 60, as the timer may already run in the frames stepped after the
  // show.
  EXPECT_GT(timer.RemainingTime(), 55.0f);
  // The dialog has to leave the scenes before the items are tapped.
  ASSERT_TRUE(game.StepUntil([&] { return testing_support::FindInScenes<FailDialog>(game.Host().Stack().World()) == nullptr; },
                             game.FramesFor(3.0)));
  StepSeconds(0.5);
  FindEveryItem();
  EXPECT_TRUE(Presenter().IsCompleted());
  game.Step(10);
  EXPECT_EQ(Watches(), (std::vector<std::pair<std::string, std::string>>{{"add_time", "watched"}}));
}

}  // namespace
}  // namespace game::level_flow_test
