// The boosters in the whole game: spending them in a level, the free-booster dialog's branches, the
// grants of rewarded ads and of the market, and the saved stock records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/boosters/booster_manager.h"
#include "game/economy/boosters/booster_records.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "game/level/boosters/add_time_booster_service.h"
#include "game/level/boosters/help_find_booster_service.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_statistics.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/booster/booster_service.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/json/json_text.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_suite.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/scene_query.h"
#include "tests/support/switchable_ethernet.h"

namespace game::level_flow_test {
namespace {

// The headless game runs offline; the free-booster dialog needs a device that is online.
using testing_support::SwitchableEthernet;

// These tests use the running game's own services. The exception is the dialog's BoosterService,
// which MakeBoosterService builds from the resolved services plus a network the test can switch.
// Grants therefore land in the same records, statistics and saved document that the helpers below
// read.
class BoostersFlowTest : public LevelFlowFixture {
 protected:
  std::shared_ptr<BoosterService> MakeBoosterService() {
    return std::make_shared<BoosterService>(game.Resolve<AdSystem>(), game.Resolve<GamePlayDataService>(),
                                            game.Resolve<ViewModelService>(), game.Resolve<BoosterManager>(),
                                            game.Resolve<IAnalyticsService>(), ethernet);
  }
  // Each service made above shares this one object, so a test can change its connected flag after
  // building the service and the service sees the change.
  std::shared_ptr<SwitchableEthernet> ethernet = std::make_shared<SwitchableEthernet>();

  platform::sdk::MediationSdk& Sdk() { return *game.Host().Services().sdks->Mediation(); }

  // Queues two successful loads and one show result, then runs frames until the ad system reports
  // a rewarded ad as ready, for at most 80 seconds' worth of frames. Pass another show result to
  // script how the ad ends. A failed ASSERT in this helper returns from the helper only, so the
  // calling test goes on and fails later as well.
  void ARewardedAdIsReady(const char* show = "show:watch") {
    Sdk().Script().Rewarded({"load:ok", "load:ok", show});
    auto adSystem = game.Resolve<AdSystem>();
    ASSERT_TRUE(game.StepUntil([&] { return adSystem->Rewarded()->IsReady(); }, game.FramesFor(80.0)));
  }
  // Expects the show to have been requested already. It waits for the ad to appear, moves the
  // manual clock 31 seconds in one jump so that the ad's end takes few frames, and waits for it to
  // go. Two more frames run before the caller looks at the grant. It checks nothing about the
  // reward, so it serves an ad closed early too.
  void WatchTheAd() {
    auto adSystem = game.Resolve<AdSystem>();
    ASSERT_TRUE(game.StepUntil([&] { return adSystem->IsShowing(); }, 60));
    game.Host().ManualClock()->Advance(31.0);
    ASSERT_TRUE(game.StepUntil([&] { return !adSystem->IsShowing(); }, 60));
    game.Step(2);
  }

  // Both accessors hand out references into the live data: writing through them changes what the
  // game reads next, and a value needed for a later comparison must be copied first. Statistics
  // also dereferences its record, which therefore has to exist.
  storage::GameStorage& Storage() { return game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData(); }
  storage::PlayerStatisticsData& Statistics() { return *Storage().PlayerStatistics().GetData(); }
  // The saved document as the store holds it.
  platform::json::Json Saved() { return platform::json::ParseText(game.Store().GetString("data"), "data"); }

  // The analytics loop sends one event a frame: a few frames first, so what was sent is in the file.
  std::vector<platform::json::Json> Events(const std::string& name) {
    game.Step(20);
    // The file is read from its beginning on each call, so the result holds the matching events of
    // the whole test so far, in file order. Tests therefore look at back() for the latest one or
    // compare sizes. The call also moves the game on by 20 frames, which matters where time is
    // being measured.
    std::vector<platform::json::Json> found;
    for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
      if (line["name"] == name) found.push_back(line["params"]);
    }
    return found;
  }
};

// Pins the daily limit for help find between 4 and 5: with 4 ads counted today the dialog still
// offers an ad, with 5 it leads to the offer. Add time ignores its own count, here 100.
TEST_F(BoostersFlowTest, AnEmptyButtonsDialogLeadsToTheAdOrTheOfferByTypeAndTodaysCount) {
  struct Row {
    const char* what;
    BoosterType type;
    int helpFindsToday;
    int addTimesToday;
    bool expectAd;
  };
  const Row rows[] = {
      {"add time, no daily cap even after 100 ads", BoosterType::AddTime, 0, 100, true},
      {"help find with 4 today", BoosterType::HelpFind, 4, 0, true},
      {"help find with 5 today: the more-hints offer", BoosterType::HelpFind, 5, 0, false},
  };
  StartRegularLevel();
  WaitForTransitionEnd();
  auto boosters = MakeBoosterService();
  auto records = game.Resolve<BoosterManager>()->Records();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // An ad is made ready for the offer row too, so the day's count alone decides the branch
    // there, not a lack of ads.
    ARewardedAdIsReady();
    records.Of(row.type)->SetItemsCount(0);
    // Both counts are written for each row because a watched ad raises them: the second row's
    // grant would otherwise carry over into the next row.
    Statistics().ADSRewardedHelpFindBoostersInDay = row.helpFindsToday;
    Statistics().ADSRewardedAddTimeBoostersInDay = row.addTimesToday;
    // Taken before the dialog opens, since earlier rows have left their own pop_up events in the
    // file.
    const size_t clicked = Events("pop_up").size();

    boosters->OpenBoosterDialog(row.type, BoosterManager::PlacementOf(row.type));
    // Kept in a local because OpenDialog gives null once the dialog is answered.
    auto dialog = boosters->OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(boosters->IsRewarder(), row.expectAd);
    StepSeconds(1.0);
    dialog->ModelView()->OnContinueButtonClick();
    game.Step();
    EXPECT_EQ(boosters->OpenDialog(), nullptr) << "answered: no longer listened to";
    ASSERT_EQ(Events("pop_up").size(), clicked + 1);
    EXPECT_EQ(Events("pop_up").back()["pop_up_id"], "ads_booster_dialog");
    EXPECT_EQ(Events("pop_up").back()["result"], "clicked");
    if (row.expectAd) {
      WatchTheAd();
      // The stock was set to 0 above, so the ad's grant of 3 is the whole count.
      EXPECT_EQ(records.Of(row.type)->ItemsCount(), 3);
      const auto saved = Saved();
      const char* key = row.type == BoosterType::AddTime ? "player_booster_add_time" : "player_booster_help_find";
      EXPECT_EQ(saved[key]["ItemsCount"], 3) << "a rewarded grant is saved at once";
    } else {
      // The ad made ready for this row stays unshown, and pressing continue grants nothing by
      // itself.
      EXPECT_FALSE(game.Resolve<AdSystem>()->IsShowing());
      EXPECT_EQ(records.Of(row.type)->ItemsCount(), 0);
    }
    StepSeconds(1.0);
  }
}

// Each row breaks one condition only: first the device is online with no ad, then an ad is ready
// with the device offline. The order matters, as the ad loaded for the second row would spoil the
// first.
TEST_F(BoostersFlowTest, WithoutAReadyAdOrOfflineAPressOpensNoDialogAndReportsTheButtonsPlacement) {
  StartRegularLevel();
  WaitForTransitionEnd();
  auto boosters = MakeBoosterService();
  struct Row {
    const char* what;
    bool adReady;
    bool online;
    const char* placement;
  };
  for (Row row : {Row{"no ad ready", false, true, "help_find_booster"}, Row{"offline", true, false, "add_time_booster"}}) {
    SCOPED_TRACE(row.what);
    if (row.adReady) ARewardedAdIsReady();
    ethernet->connected = row.online;
    ASSERT_FALSE(boosters->IsCanOpenBoosterDialog());
    // The second row passes help find together with add time's placement, so the event can only
    // match if it carries the placement argument rather than one worked out from the booster type.
    boosters->OpenBoosterDialog(BoosterType::HelpFind, row.placement);
    EXPECT_EQ(boosters->OpenDialog(), nullptr);
    const auto available = Events("video_ads_available");
    ASSERT_FALSE(available.empty());
    EXPECT_EQ(available.back()["placement"], row.placement);
    EXPECT_EQ(available.back()["result"], "not_available");
  }
}

TEST_F(BoostersFlowTest, DecliningTheDialogClosesItOnceAndGrantsNothing) {
  ARewardedAdIsReady();
  StartRegularLevel();
  WaitForTransitionEnd();
  auto boosters = MakeBoosterService();
  auto records = game.Resolve<BoosterManager>()->Records();
  records.AddTime()->SetItemsCount(0);
  boosters->OpenBoosterDialog(BoosterType::AddTime, "add_time_booster");
  auto dialog = boosters->OpenDialog();
  ASSERT_TRUE(dialog);
  int backs = 0;
  auto c = dialog->OnBackButtonClicked.Subscribe([&] { ++backs; });
  StepSeconds(1.0);
  // Two presses with no frame between them: the first closes the dialog, and the second must not
  // raise the event again, so backs ends at 1.
  dialog->ModelView()->OnBackButtonClick();
  dialog->ModelView()->OnBackButtonClick();
  StepSeconds(1.0);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Events("pop_up").back()["result"], "closed");
  EXPECT_FALSE(game.Resolve<AdSystem>()->IsShowing());
  EXPECT_EQ(records.AddTime()->ItemsCount(), 0);
}

// Goes through the manager directly, with no dialog. Counts are compared as differences from a
// snapshot, so the test does not depend on the start values, and each row also checks that the
// other boosters' counters stay put.
TEST_F(BoostersFlowTest, RewardedAndMarketGrantsAddTheirCountsCountTheAdsAndSaveAtOnce) {
  struct Row {
    BoosterType type;
    int added;
    const char* key;
  };
  auto manager = game.Resolve<BoosterManager>();
  game.Step();
  for (Row row : {Row{BoosterType::AddTime, 3, "player_booster_add_time"}, Row{BoosterType::HelpFind, 3, "player_booster_help_find"},
                  Row{BoosterType::Projector, 1, "player_booster_projector"}}) {
    SCOPED_TRACE(row.key);
    ARewardedAdIsReady();
    const int before = manager->Records().Of(row.type)->ItemsCount();
    // A copy, since auto drops the reference. Bound as a reference it would follow the live
    // record, and the differences below would all be 0.
    const auto stats = Statistics();
    manager->ShowRewarded(row.type);
    WatchTheAd();
    EXPECT_EQ(manager->Records().Of(row.type)->ItemsCount(), before + row.added);
    EXPECT_EQ(Saved()[row.key]["ItemsCount"], before + row.added);
    const auto& now = Statistics();
    EXPECT_EQ(now.ADSRewardedAddTimeBoosters - stats.ADSRewardedAddTimeBoosters, row.type == BoosterType::AddTime ? 1 : 0);
    EXPECT_EQ(now.ADSRewardedHelpFindBoostersInDay - stats.ADSRewardedHelpFindBoostersInDay,
              row.type == BoosterType::HelpFind ? 1 : 0);
    EXPECT_EQ(now.ADSRewardedProjectorBoosters - stats.ADSRewardedProjectorBoosters, row.type == BoosterType::Projector ? 1 : 0);
  }

  // An ad closed early grants nothing and counts nothing.
  ARewardedAdIsReady("show:close_early");
  // Also the base for the market check at the end: the early close leaves the stock as it is, so
  // the later grant of 2 must save helpFinds + 2.
  const int helpFinds = manager->Records().HelpFind()->ItemsCount();
  const int today = Statistics().ADSRewardedHelpFindBoostersInDay;
  manager->ShowRewarded(BoosterType::HelpFind);
  WatchTheAd();
  EXPECT_EQ(manager->Records().HelpFind()->ItemsCount(), helpFinds);
  EXPECT_EQ(Statistics().ADSRewardedHelpFindBoostersInDay, today);

  // The market's grants save too; the projector is not sold.
  const int addTimes = manager->Records().AddTime()->ItemsCount();
  // No frame runs between the award and the read of the store, so the save has to happen inside
  // Award itself.
  manager->Award("iap", BoosterType::AddTime, 5);
  EXPECT_EQ(Saved()["player_booster_add_time"]["ItemsCount"], addTimes + 5);
  manager->Award("iap", BoosterType::HelpFind, 2);
  EXPECT_EQ(Saved()["player_booster_help_find"]["ItemsCount"], helpFinds + 2);
  // The projector can be earned by an ad, as the loop above shows, but an award of it throws
  // instead of being ignored.
  EXPECT_THROW(manager->Award("iap", BoosterType::Projector, 1), std::invalid_argument);
}

TEST_F(BoostersFlowTest, AMissingStockOrLivesRecordIsPutBackWithItsStartValues) {
  game.Step();
  const auto settings = game.Resolve<BoostersSettings>();
  // Emptying the slots stands for a saved document that lacks these records.
  Storage().HelpFindBooster().SetData(nullptr);
  Storage().AddTimeBooster().SetData(nullptr);
  // Constructing the records is what repairs the slots: the new data is in place and already saved
  // when the constructor returns, with no frame in between.
  BoosterRecords records(game.Resolve<GamePlayDataService>(), settings);
  ASSERT_TRUE(Storage().HelpFindBooster().GetData());
  EXPECT_EQ(Storage().HelpFindBooster().GetData()->ItemsCount(), settings->HelpFindBoosterSettings.HelpsCountOnStart);
  EXPECT_EQ(Storage().AddTimeBooster().GetData()->ItemsCount(), settings->AddTimeBoosterSettings.AddTimeCountOnStart);
  EXPECT_EQ(Saved()["player_booster_help_find"]["ItemsCount"], settings->HelpFindBoosterSettings.HelpsCountOnStart);
  // A slot emptied later reads back repaired too.
  Storage().AddTimeBooster().SetData(nullptr);
  // No new BoosterRecords is built here, so the accessor itself has to notice the empty slot and
  // fill it.
  EXPECT_EQ(records.AddTime()->ItemsCount(), settings->AddTimeBoosterSettings.AddTimeCountOnStart);

  // The lives record the same way, when the lives service takes it.
  Storage().Lives().SetData(nullptr);
  LivesService lives(game.Resolve<LivesSettings>(), game.Resolve<GamePlayDataService>(), game.Resolve<IAnalyticsService>());
  ASSERT_TRUE(Storage().Lives().GetData());
  EXPECT_EQ(lives.LivesCount(), game.Resolve<LivesSettings>()->AddLivesCountOnStart);
  EXPECT_EQ(Saved()["player_lifes"]["LivesCount"], game.Resolve<LivesSettings>()->AddLivesCountOnStart);
}

TEST_F(BoostersFlowTest, AddTimeAddsItsSecondsSpendsOneAndReportsTheHint) {
  StartRegularLevel();
  WaitForTransitionEnd();
  auto addTime = game.Resolve<AddTimeBoosterService>();
  addTime->Record()->SetItemsCount(2);
  int used = 0;
  auto c = addTime->OnUsed.Subscribe([&] { ++used; });
  const float before = Presenter().Timer().RemainingTime();
  addTime->Use(&Presenter());
  game.Step();
  // The tolerance covers the frame stepped above, during which the timer keeps running: from 100
  // seconds left, the result is 130 less one frame.
  EXPECT_NEAR(Presenter().Timer().RemainingTime(), before + 30.0f, 0.1f);
  EXPECT_EQ(addTime->Record()->ItemsCount(), 1);
  EXPECT_EQ(addTime->Record()->useCount, 1);
  EXPECT_EQ(Presenter().LevelStatistics().HintTimeUseOnLevel, 1);
  EXPECT_EQ(Saved()["player_booster_add_time"]["ItemsCount"], 1);
  EXPECT_EQ(used, 1);
  const auto hints = Events("hint_use");
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back()["hint_name"], "add_time");
}

// A use is paid for only when a camera move starts. From 5, the first press leaves 4; the press
// during the move and the one with no items left both return false and leave 4.
TEST_F(BoostersFlowTest, HelpFindShowsOneItemAtATimeAndNeverSpendsWithNothingLeft) {
  StartRegularLevel();
  WaitForTransitionEnd();
  auto helpFind = game.Resolve<HelpFindBoosterService>();
  helpFind->Record()->SetItemsCount(5);
  EXPECT_TRUE(helpFind->Use(&Presenter()));
  EXPECT_FALSE(helpFind->Use(&Presenter())) << "a second press while the camera travels";
  game.Step();
  EXPECT_EQ(helpFind->Record()->ItemsCount(), 4);
  EXPECT_EQ(Presenter().LevelStatistics().HintShowUseOnLevel, 1);
  const auto hints = Events("hint_use");
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back()["hint_name"], "show_part");
  StepSeconds(2.0);
  // The first move must be over before the last press, or that refusal could come from the running
  // move instead of from the lack of items.
  EXPECT_FALSE(helpFind->IsPlaying());

  for (LevelItem* item : Items()) item->Collect();
  EXPECT_FALSE(helpFind->Use(&Presenter()));
  EXPECT_EQ(helpFind->Record()->ItemsCount(), 4);
}

TEST_F(BoostersFlowTest, HelpFindsCameraMoveEndsWhenTheLevelIsLeftMidMove) {
  StartRegularLevel();
  WaitForTransitionEnd();
  auto helpFind = game.Resolve<HelpFindBoosterService>();
  helpFind->Record()->SetItemsCount(3);
  ASSERT_TRUE(helpFind->Use(&Presenter()));
  // Three frames put the move under way but far from its end. The assertion after it guards the
  // test's point: leaving after the move had finished would prove nothing.
  game.Step(3);
  ASSERT_TRUE(helpFind->IsPlaying());
  gameService->LeaveLevel(false);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_FALSE(helpFind->IsPlaying()) << "the move died with its level's camera";
  // Fetched after the menu is reached, so this is the camera in use now and not one held over from
  // the level.
  auto* camera = &CameraController::Ensure();
  // A copy of the position. A move still running would shift the camera during the next second,
  // which is why x and y are compared exactly.
  const platform::Vector3 resting = camera->transform().Position();
  StepSeconds(1.0);
  EXPECT_EQ(camera->transform().Position().x, resting.x);
  EXPECT_EQ(camera->transform().Position().y, resting.y);
}

// Uses the button of the real game screen, so it depends on the game's own offline network and not
// on the fixture's switchable one.
TEST_F(BoostersFlowTest, TheGameScreensButtonsSpendWithStockAndAskForAnAdWhenEmpty) {
  StartRegularLevel();
  WaitForTransitionEnd();
  auto* screen = testing_support::FindInScenes<GameScreen>(game.Host().Stack().World());
  ASSERT_NE(screen, nullptr);
  AddTimeBoosterHUD* button = screen->ContentRegular()->AddTimeBooster();
  ASSERT_NE(button, nullptr);
  auto addTime = game.Resolve<AddTimeBoosterService>();
  addTime->Record()->SetItemsCount(1);
  // No frame is stepped after the stock is set, so the button's text has to be current as soon as
  // the record changes.
  EXPECT_EQ(button->CountText(), "1");
  const float before = Presenter().Timer().RemainingTime();
  button->OnButtonClick();
  game.Step();
  EXPECT_NEAR(Presenter().Timer().RemainingTime(), before + 30.0f, 0.1f);
  EXPECT_EQ(addTime->Record()->ItemsCount(), 0);
  EXPECT_TRUE(button->IsCountIconShown()) << "the button follows its record";
  EXPECT_FALSE(button->IsInteractable()) << "offline: no free booster to fetch";

  // Empty and not interactable: the press is ignored. Interactable again (as when an ad is ready
  // and the device online), an empty press asks for the ad with the button's placement.
  button->OnButtonClick();
  // Nothing earlier in this test may have asked for an ad either, as the list covers the whole
  // run.
  EXPECT_TRUE(Events("video_ads_available").empty());
  // Set by hand, because the offline game leaves the button disabled. The stock is still 0, so
  // this press takes the ad path instead of spending.
  button->Interactable(true);
  button->OnButtonClick();
  const auto available = Events("video_ads_available");
  ASSERT_FALSE(available.empty());
  EXPECT_EQ(available.back()["placement"], "add_time_booster");
}

}  // namespace
}  // namespace game::level_flow_test
