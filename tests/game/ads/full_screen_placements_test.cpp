#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ads_fixture.h"
#include "platform/app/log.h"

namespace game::testing {
namespace {

using testing_support::FakeMediationSdk;

// What the SDK does after the game asked for a show, fired in order and delivered at once.
using Script = std::function<void(FakeMediationSdk&, const std::string& unit)>;

struct ShowCase {
  const char* name;
  Script sdkAnswers;
  std::optional<bool> callback;          // what the one answer says; nothing: no answer yet
  std::vector<std::string> videoAdsTail;  // results after "success" and "start"
  bool reloads;                           // a new load asked for once the show ended
};

class FullScreenPlacementsTest : public AdsFixture {
 protected:
  // Shows `placement` with a ready ad, lets the SDK answer, and returns every answer of the callback.
  std::vector<bool> ShowThrough(AdFullScreen& placement, const std::string& unit, const Script& answers) {
    std::vector<bool> answered;
    placement.Show("add_time", [&answered](bool result) { answered.push_back(result); });
    answers(*sdk, unit);
    sdk->Pump();
    return answered;
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> results;
    for (const auto& line : VideoAds()) results.push_back(line.result);
    return results;
  }
};

TEST_F(FullScreenPlacementsTest, RewardedShowsEndAsTheSdkSaysAndAnswerOnce) {
  const std::vector<ShowCase> cases{
      {"watched", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireReward(u); s.FireHidden(u); }, true,
       {"watched"}, true},
      {"clicked and rewarded", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireClicked(u); s.FireReward(u); s.FireHidden(u); },
       true, {"clicked"}, true},
      {"early close", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireHidden(u); }, false, {"canceled"}, true},
      {"clicked, closed early", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireClicked(u); s.FireHidden(u); }, false,
       {"canceled"}, true},
      {"display failed", [](auto& s, auto& u) { s.FireDisplayFailed(u); }, false, {}, true},
      // The reward arrives after "hidden": the show already answered "not rewarded" and stays answered.
      {"late reward", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireHidden(u); s.FireReward(u); }, false,
       {"canceled"}, true},
      {"still on screen", [](auto& s, auto& u) { s.FireDisplayed(u); }, std::nullopt, {}, false},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    analytics->events.clear();
    StartAndLoadRewarded();
    sdk->CallLog().Clear();
    const std::vector<bool> answered = ShowThrough(*rewarded, kRewarded, c.sdkAnswers);
    if (c.callback) {
      EXPECT_EQ(answered, std::vector<bool>{*c.callback});
    } else {
      EXPECT_TRUE(answered.empty());
    }
    std::vector<std::string> expected{"success", "start"};
    expected.insert(expected.end(), c.videoAdsTail.begin(), c.videoAdsTail.end());
    EXPECT_EQ(Results(), expected);
    for (const auto& line : VideoAds()) {
      EXPECT_EQ(line.adType, "rewarded");
      EXPECT_EQ(line.placement, "add_time");
    }
    EXPECT_EQ(Calls("LoadRewardedAd"), c.reloads ? 1u : 0u);
    EXPECT_FALSE(rewarded->IsShowing() && c.callback.has_value());
    // Cleans up a show left on screen so the next case starts idle.
    if (!c.callback) {
      sdk->FireHidden(kRewarded);
      sdk->Pump();
    }
  }
}

TEST_F(FullScreenPlacementsTest, InterstitialShowsAnswerTrueWhenHiddenAndFalseWhenTheDisplayFails) {
  const std::vector<ShowCase> cases{
      {"watched", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireHidden(u); }, true, {"watched"}, true},
      // A click during the show still counts as shown.
      {"clicked", [](auto& s, auto& u) { s.FireDisplayed(u); s.FireClicked(u); s.FireHidden(u); }, true, {"clicked"}, true},
      {"display failed", [](auto& s, auto& u) { s.FireDisplayFailed(u); }, false, {}, true},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    analytics->events.clear();
    if (!adSystem) {
      MakeAdSystem();
      sdk->CompleteInit();
      sdk->Pump();
    }
    sdk->CompleteLoad(kInterstitial);
    sdk->Pump();
    sdk->CallLog().Clear();
    platform::LogCapture logs;
    EXPECT_EQ(ShowThrough(*interstitial, kInterstitial, c.sdkAnswers), std::vector<bool>{*c.callback});
    std::vector<std::string> expected{"success", "start"};
    expected.insert(expected.end(), c.videoAdsTail.begin(), c.videoAdsTail.end());
    EXPECT_EQ(Results(), expected);
    EXPECT_EQ(Calls("LoadInterstitial"), 1u);
    if (!*c.callback) {
      EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "[AdSystem] Interstitial ad failed to display."));
    }
  }
}

TEST_F(FullScreenPlacementsTest, AShowWithNoAdReadyAnswersFalseAtOnceForTheRequestedPlacementAndLoads) {
  for (const bool connected : {true, false}) {
    SCOPED_TRACE(connected ? "online" : "offline");
    analytics->events.clear();
    ethernet->connected = connected;
    StartAndLoadRewarded();
    rewarded->Show("add_time", [](bool) {});  // consumes the one ready ad
    sdk->FireDisplayed(kRewarded);
    sdk->Pump();
    analytics->events.clear();
    sdk->CallLog().Clear();

    std::vector<bool> answered;
    rewarded->Show("add_stuff_lives", [&](bool r) { answered.push_back(r); });
    EXPECT_EQ(answered, std::vector<bool>{false}) << "answered inside the call";
    EXPECT_EQ(VideoAds(), (std::vector<VideoAdsLine>{
                              {"video_ads_available", "rewarded", "add_stuff_lives", "not_available", connected}}));
    EXPECT_TRUE(sdk->CallLog().Contains("LoadRewardedAd", kRewarded));
    EXPECT_FALSE(sdk->CallLog().Contains("ShowRewardedAd"));
    sdk->FireHidden(kRewarded);
    sdk->Pump();
  }
}

// A second show while the first still waits for "hidden" (an SDK that never closed its ad): the first
// callback hears "not rewarded" before it is replaced, instead of never hearing anything.
TEST_F(FullScreenPlacementsTest, ACallbackStillPendingIsAnsweredFalseBeforeANewShowReplacesIt) {
  StartAndLoadRewarded();
  std::vector<std::string> answers;
  rewarded->Show("add_time", [&](bool r) { answers.push_back(std::string("first ") + (r ? "yes" : "no")); });
  sdk->FireDisplayed(kRewarded);
  sdk->CompleteLoad(kRewarded);  // the SDK lost the first show and has a new ad
  sdk->Pump();
  ASSERT_TRUE(rewarded->IsReady());

  rewarded->Show("add_one_star", [&](bool r) { answers.push_back(std::string("second ") + (r ? "yes" : "no")); });
  EXPECT_EQ(answers, std::vector<std::string>{"first no"});
  sdk->FireReward(kRewarded);
  sdk->FireHidden(kRewarded);
  sdk->Pump();
  EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
}

TEST_F(FullScreenPlacementsTest, ReadinessNeedsTheSdkStartedAndAnAdLoadedAndEndsWithTheShow) {
  MakeAdSystem();
  int readyNotices = 0;
  platform::ScopedConnection c = rewarded->OnLoadedAndReadyToShow.Subscribe([&] { ++readyNotices; });
  EXPECT_FALSE(rewarded->IsReady());
  sdk->CompleteInit();
  sdk->Pump();
  EXPECT_FALSE(rewarded->IsReady());
  sdk->CompleteLoad(kRewarded);
  sdk->CompleteLoad(kInterstitial);
  sdk->Pump();
  EXPECT_TRUE(rewarded->IsReady());
  EXPECT_TRUE(interstitial->IsReady());
  EXPECT_EQ(readyNotices, 1) << "the interstitial's load is not the rewarded placement's";
  rewarded->Show("add_time", nullptr);
  EXPECT_FALSE(rewarded->IsReady());
  EXPECT_TRUE(interstitial->IsReady());
}

}  // namespace
}  // namespace game::testing
