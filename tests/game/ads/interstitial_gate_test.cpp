// The interstitial gate over the fake SDK and a manual clock: its conditions, its steps and cooldown,
// the wait for a load, the ad-break notice, and the timeouts that always bring it back to idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/analytics/popup_analytic_event.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "tests/support/engine_layers.h"
#include "tests/support/interstitial_gate.h"

namespace game::testing {
namespace {

using testing_support::InterstitialGate;
using Types = InterstitialEventTypes;

// Starts from the gate's standard rules and replaces three fields, so the cooldown and the waiting
// times stay as the other tests expect them.
ADSInterstitialDefaultConfig RulesWith(std::vector<Types> types, int32_t minLevel = 7, bool useAdBreaker = true) {
  ADSInterstitialDefaultConfig rules = InterstitialGate::Rules();
  rules._eventTypes = std::make_shared<ADSInterstitialConfig::EventList>(std::move(types));
  rules._minInterstitialLevel = minLevel;
  rules._useAdBreaker = useAdBreaker;
  return rules;
}

// LeaveLevel is left out on purpose: a leave at level 30 passes the level test, so its refusal can
// come from the list alone.
const std::vector<Types> kAllButLeave{Types::StartRegularLevel, Types::ContinueRegularLevel, Types::StartStuffLevel,
                                      Types::RestartLevel,      Types::CollectLevelItem,     Types::CloseSettingsDialog};

// The member pointer lets a row of the table choose which condition of the service is asked.
struct ConditionCase {
  const char* name;
  std::vector<Types> listed;
  int32_t level;
  bool (AdsConditionService::*condition)() const;
  bool expected;
};

// The level must be strictly above the minimum: with a minimum of 7, level 7 is refused and level
// 8 is allowed. Both the list and the level must agree, so an empty list refuses even at level 50.
TEST(AdsConditionTest, AMoveMayShowAnAdOnlyWhenListedAndAboveTheMinimumRegularLevel) {
  testing_support::EngineLayers layers;
  const std::vector<ConditionCase> cases{
      {"start at the minimum level", kAllButLeave, 7, &AdsConditionService::IsStartRegularLevel, false},
      {"start one above", kAllButLeave, 8, &AdsConditionService::IsStartRegularLevel, true},
      {"leave not listed", kAllButLeave, 30, &AdsConditionService::IsLeaveLevel, false},
      {"restart listed", kAllButLeave, 30, &AdsConditionService::IsRestartLevel, true},
      {"stuff start reads the regular level", kAllButLeave, 7, &AdsConditionService::IsStartStuffLevel, false},
      {"stuff start above", kAllButLeave, 8, &AdsConditionService::IsStartStuffLevel, true},
      {"continue", kAllButLeave, 8, &AdsConditionService::IsContinueRegularLevel, true},
      {"found item", kAllButLeave, 8, &AdsConditionService::IsCollectLevelItem, true},
      {"settings closed", kAllButLeave, 8, &AdsConditionService::IsCloseSettingsDialog, true},
      {"nothing listed", {}, 50, &AdsConditionService::IsStartRegularLevel, false},
      {"far past the level list's length", kAllButLeave, 50, &AdsConditionService::IsStartRegularLevel, true},
      {"only leave listed", {Types::LeaveLevel}, 50, &AdsConditionService::IsLeaveLevel, true},
      {"only leave listed, start asked", {Types::LeaveLevel}, 50, &AdsConditionService::IsStartRegularLevel, false},
  };
  for (const auto& c : cases) {
    InterstitialGate gate(RulesWith(c.listed));
    gate.SetRegularLevelNumber(c.level);
    EXPECT_EQ(((*gate.conditions).*c.condition)(), c.expected) << c.name;
    // The level test does not look at the list: with nothing listed, level 50 still counts as an
    // interstitial level. The 7 here repeats the default minimum of RulesWith, so the two must
    // change together.
    EXPECT_EQ(gate.conditions->IsInterstitialLevel(), c.level > 7) << c.name;
  }
}

TEST(AdsConditionTest, WithoutRulesOrADefaultTheFirstTestNamesTheMissingConfig) {
  testing_support::EngineLayers layers;
  auto empty = testing_support::DefaultsOnlyRemoteConfig({});
  InterstitialGate gate;
  // Building the service over an empty config does not throw; the error comes with the first
  // condition asked. A null config is different and is refused by the constructor, as the last
  // check shows.
  AdsConditionService conditions(empty, gate.data);
  try {
    conditions.IsStartRegularLevel();
    FAIL() << "no config";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Config is missing: ADSInterstitialConfig");
  }
  EXPECT_THROW(AdsConditionService(nullptr, gate.data),
               platform::ArgumentNullException);
}

class InterstitialGateTest : public ::testing::Test {
 protected:
  // The timeout is a parameter so that a derived fixture can shorten it, as ShowTimeoutTest does.
  explicit InterstitialGateTest(ADSInterstitialDefaultConfig rules = InterstitialGate::Rules(), float timeout = 90.0f)
      : gate(std::move(rules), timeout) {}

  void Seconds(double seconds) {
    // Time is stepped at 60 frames a second, so 0.3 s is 18 frames. Adding 0.5 before the cast
    // rounds to the nearest frame, so a product just under a whole number does not lose one.
    layers.Step(static_cast<int>(seconds * 60.0 + 0.5));
  }
  // Past the first cooldown of the run (120 s of the engine's clock).
  void PastCooldown(double seconds = 121.0) { layers.Clock().Advance(seconds); }
  // The moves of all requests share one counter, so `runs` is the total for the test, not for the
  // latest request.
  void Provide(const char* placement, bool withAwait, bool withBreaker, bool condition = true) {
    gate.service->ProvideActionThroughAd(placement, condition, [this] { ++runs; }, withAwait, withBreaker);
  }
  // The log is not cleared between requests, so this count also adds up over the test.
  size_t Shows() const { return gate.sdk->CallLog().Count("ShowInterstitial"); }

  // Declared before the gate, so the engine layers are built first and destroyed last, and are
  // there for the gate's whole life.
  testing_support::EngineLayers layers;
  InterstitialGate gate;
  int runs = 0;
};

// `shows` also decides the other expectations: a show means the move has not run yet and the gate
// is in process, and no show means the opposite.
struct StepCase {
  const char* name;
  bool condition, noAds, connected;
  double secondsSinceStart;
  bool shows;
};

TEST(InterstitialGateStepsTest, EachStepOfTheGateEitherShowsTheAdOrRunsTheMoveAtOnce) {
  // The first row lets everything through and the others change one input each. The last two rows
  // pin the edge of the cooldown: 119 s still blocks, exactly 120 s does not.
  const std::vector<StepCase> cases{
      {"everything allows it", true, false, true, 121.0, true},
      {"condition false", false, false, true, 121.0, false},
      {"no-ads owned", true, true, true, 121.0, false},
      {"offline", true, false, false, 121.0, false},
      {"cooldown at 119 s", true, false, true, 119.0, false},
      {"cooldown ends at 120 s", true, false, true, 120.0, true},
  };
  for (const auto& c : cases) {
    // New layers and a new gate per case, so that neither the clock nor the showing count carries
    // over from the row before.
    testing_support::EngineLayers caseLayers;
    InterstitialGate caseGate;
    // An ad is ready in all cases, so a move that runs without a show was turned away by a step of
    // the gate and not by a missing ad.
    caseGate.LoadInterstitial();
    caseGate.data->GameFastData()->SetIsNoAds(c.noAds);
    caseGate.ethernet->connected = c.connected;
    caseLayers.Clock().Advance(c.secondsSinceStart);
    int caseRuns = 0;
    caseGate.service->ProvideActionThroughAd("start_level", c.condition, [&] { ++caseRuns; }, true, false);
    EXPECT_EQ(caseGate.sdk->CallLog().Count("ShowInterstitial"), c.shows ? 1u : 0u) << c.name;
    EXPECT_EQ(caseRuns, c.shows ? 0 : 1) << c.name << ": a show runs the move after the ad";
    EXPECT_EQ(caseGate.service->IsInProcess(), c.shows) << c.name;
    if (c.shows) {
      caseGate.WatchInterstitial();
      EXPECT_EQ(caseRuns, 1) << c.name;
      EXPECT_EQ(caseGate.service->ShowingCount(), 1) << c.name;
      EXPECT_FALSE(caseGate.service->IsInProcess()) << c.name;
    } else {
      EXPECT_EQ(caseGate.service->ShowingCount(), 0) << c.name;
    }
  }
}

TEST_F(InterstitialGateTest, AShownAdRestartsTheCooldownAndAMoveDuringTheShowIsDropped) {
  gate.LoadInterstitial();
  PastCooldown();
  Provide("start_level", true, false);
  ASSERT_EQ(Shows(), 1u);
  // This request comes while the first show is still open. Its move is neither run nor queued:
  // after the ad ends, `runs` is 1, from the first request.
  Provide("leave_level", false, false);
  EXPECT_EQ(runs, 0) << "dropped while in process: its move never runs";
  gate.WatchInterstitial();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(gate.service->IsCooldown());

  // A new ad is made ready first, so that the cooldown is the one thing that can hold back the
  // next request. It is asked at 60 s, which is refused, and at 60 + 61 = 121 s, which is past the
  // 120 s.
  gate.sdk->CompleteLoad(InterstitialGate::kInterstitial);
  gate.sdk->Pump();
  layers.Clock().Advance(60.0);
  Provide("start_level", true, false);
  EXPECT_EQ(Shows(), 1u) << "60 s after the last ad: the cooldown holds";
  EXPECT_EQ(runs, 2);
  layers.Clock().Advance(61.0);
  Provide("start_level", true, false);
  EXPECT_EQ(Shows(), 2u);
}

TEST_F(InterstitialGateTest, ARewardedAdRestartsTheCooldownAndNoAdsOrOfflineLeaveItAlone) {
  gate.LoadInterstitial();
  gate.sdk->CompleteLoad(InterstitialGate::kRewarded);
  gate.sdk->Pump();
  PastCooldown(200.0);
  gate.rewarded->Show("add_time", nullptr);
  gate.sdk->FireDisplayed(InterstitialGate::kRewarded);
  // Hidden without a reward: closing a rewarded ad early restarts the cooldown too.
  gate.sdk->FireHidden(InterstitialGate::kRewarded);
  gate.sdk->Pump();
  layers.Clock().Advance(10.0);
  Provide("start_level", true, false);
  EXPECT_EQ(Shows(), 0u) << "10 s after a rewarded ad";
  EXPECT_EQ(runs, 1);

  // Now 10 + 115 = 125 s have passed since the rewarded ad, so the cooldown is over. The offline
  // and the no-ads request each run their move at once, taking `runs` from 1 to 3, and must not
  // start a new cooldown, or the last request could not show its ad.
  layers.Clock().Advance(115.0);
  gate.ethernet->connected = false;
  Provide("start_level", true, false);
  gate.ethernet->connected = true;
  gate.data->GameFastData()->SetIsNoAds(true);
  Provide("start_level", true, false);
  gate.data->GameFastData()->SetIsNoAds(false);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(gate.service->IsCooldown()) << "neither touched the cooldown";
  Provide("start_level", true, false);
  EXPECT_EQ(Shows(), 1u);
}

TEST_F(InterstitialGateTest, WithNoAdAndNoWaitTheMoveRunsAtOnceAndTheNextRequestIsHandled) {
  // The SDK is ready but no load is completed, so the gate finds no ad. Without a wait the move
  // has to run inside the call.
  gate.sdk->CompleteInit();
  gate.sdk->Pump();
  PastCooldown();
  Provide("leave_level", false, false);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gate.service->IsInProcess());
  EXPECT_FALSE(gate.blocking->IsBlocking());
  // Asks for the notice as well. If the first request had left the gate in process, this one would
  // be dropped and `runs` would stay at 1.
  Provide("collect_level_item", false, true);
  EXPECT_EQ(runs, 2) << "the next request is not dropped";
  EXPECT_EQ(gate.dialog->shows, 0) << "no ad: no notice";
}

TEST_F(InterstitialGateTest, AWaitBlocksTheUiAndShowsAnAdThatLoadsInTime) {
  gate.sdk->CompleteInit();
  gate.sdk->Pump();
  PastCooldown();
  Provide("start_level", true, false);
  EXPECT_TRUE(gate.blocking->IsBlocking());
  EXPECT_TRUE(gate.service->IsInProcess());
  // Three seconds is inside the await time, so the screen is still blocked and the move still held
  // when the load completes.
  Seconds(3.0);
  EXPECT_EQ(runs, 0);
  gate.sdk->CompleteLoad(InterstitialGate::kInterstitial);
  gate.sdk->Pump();
  // The load has been delivered, but the wait ends on a frame, so one more is stepped before the
  // checks.
  layers.Step();
  EXPECT_FALSE(gate.blocking->IsBlocking());
  ASSERT_EQ(Shows(), 1u);
  EXPECT_EQ(runs, 0) << "the move waits for the ad";
  gate.WatchInterstitial();
  EXPECT_EQ(runs, 1);
}

TEST_F(InterstitialGateTest, AWaitThatTimesOutUnblocksAndRunsTheMoveAtTheAwaitTime) {
  gate.sdk->CompleteInit();
  gate.sdk->Pump();
  PastCooldown();
  Provide("restart_level", true, false);
  // The two steps bracket the await time: at 4.8 s the wait still holds, at 4.8 + 0.3 = 5.1 s it
  // has ended and the move has run without a show.
  Seconds(4.8);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(gate.blocking->IsBlocking());
  Seconds(0.3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gate.blocking->IsBlocking());
  EXPECT_FALSE(gate.service->IsInProcess());
  EXPECT_EQ(Shows(), 0u);
}

// A stopped game clock must not hold the blocked screen: the wait counts real frame time.
TEST_F(InterstitialGateTest, AWaitEndsEvenWhileGameTimeIsStopped) {
  gate.sdk->CompleteInit();
  gate.sdk->Pump();
  PastCooldown();
  platform::app::Time::SetTimeScale(0.0f);
  Provide("close_settings_dialog", true, false);
  Seconds(5.2);
  // The time scale is shared by the whole process, so it is put back before the checks and does
  // not leak into later tests.
  platform::app::Time::SetTimeScale(1.0f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gate.blocking->IsBlocking());
}

// Counts the lookups of the pacing rules.
struct CountingRemoteConfig final : IRemoteConfigService {
  // Must be set before the first lookup, since it is used without a null check.
  std::shared_ptr<IRemoteConfigService> inner;
  int lookups = 0;
  using IRemoteConfigService::TryGetConfig;
  std::shared_ptr<const BaseRemoteConfig> TryGetConfig(const RemoteConfigType& type,
                                                       const ExceptionsCallback& onExceptions) override {
    // Counted before the call is passed on, so a lookup that finds nothing counts as well.
    ++lookups;
    return inner->TryGetConfig(type, onExceptions);
  }
};

TEST_F(InterstitialGateTest, TheAwaiterReadsTheAwaitTimeOnceAndBreaksTheWaitBeforeOnReady) {
  gate.sdk->CompleteInit();
  gate.sdk->Pump();
  auto counting = std::make_shared<CountingRemoteConfig>();
  counting->inner = gate.remoteConfig;
  // A separate awaiter over the gate's own ad system and blocking, so the counter sees the lookups
  // of this awaiter and not those of the gate's services.
  InterstitialAwaiter awaiter(counting, gate.adSystem, gate.blocking);
  int timeOuts = 0;
  awaiter.AwaitAd(nullptr, [&] { ++timeOuts; });
  Seconds(5.5);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(counting->lookups, 1) << "once per wait, not every frame";

  // Starts as true, so the test also fails if the ready callback never runs.
  bool blockedInOnReady = true;
  int chainedReadies = 0;
  awaiter.AwaitAd(
      [&] {
        blockedInOnReady = gate.blocking->IsBlocking();
        // A synchronous chain starts the next wait, which finds the ad ready at once.
        awaiter.AwaitAd([&] { ++chainedReadies; }, nullptr);
      },
      nullptr);
  // The load ends the outer wait, whose callback starts the inner one. The awaiter must have
  // unblocked the UI and left its waiting state before that callback, or the inner wait would be
  // refused and `chainedReadies` would stay 0.
  gate.sdk->CompleteLoad(InterstitialGate::kInterstitial);
  gate.sdk->Pump();
  layers.Step();
  EXPECT_FALSE(blockedInOnReady) << "the wait is broken first";
  EXPECT_EQ(chainedReadies, 1) << "not refused as already running";
  EXPECT_FALSE(awaiter.IsAwaiting());
  EXPECT_FALSE(gate.blocking->IsBlocking());
  awaiter.Dispose();
}

class AdBreakTest : public InterstitialGateTest {};

TEST_F(AdBreakTest, TheNoticeShowsForTheBreakTimeThenTheAdShows) {
  gate.LoadInterstitial();
  PastCooldown();
  Provide("collect_level_item", false, true, true);
  EXPECT_EQ(gate.dialog->shows, 1);
  EXPECT_EQ(Shows(), 0u);
  const auto popups = gate.analytics->Named("pop_up");
  // An assertion that stops the test, because the lines below index the first popup.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(testing_support::Param<std::string>(popups[0], "pop_up_id"), "ad_break_dialog");
  EXPECT_EQ(testing_support::Param<std::string>(popups[0], "show_reason"), "ad_required_break");
  EXPECT_EQ(testing_support::Param<std::string>(popups[0], "result"), "showed");

  // Game time stopped: the notice stays.
  platform::app::Time::SetTimeScale(0.0f);
  // Three seconds is longer than the notice lasts, yet it stays open, because the notice counts
  // scaled game time. The wait for a load differs: it counts real frame time and ends even with
  // the clock stopped.
  Seconds(3.0);
  platform::app::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(gate.dialog->isOpen);
  // Brackets the break time from both sides: open after 1.4 s of running time, closed after 1.4 +
  // 0.2 = 1.6 s.
  Seconds(1.4);
  EXPECT_TRUE(gate.dialog->isOpen);
  Seconds(0.2);
  EXPECT_FALSE(gate.dialog->isOpen);
  EXPECT_EQ(gate.dialog->hides, 1);
  EXPECT_EQ(Shows(), 1u) << "the ad follows the notice";
  gate.WatchInterstitial();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gate.service->IsInProcess());
}

TEST(AdBreakRulesTest, NoNoticeWhenTheRulesOrTheRequestSayNo) {
  for (const bool useAdBreaker : {false, true}) {
    testing_support::EngineLayers caseLayers;
    InterstitialGate caseGate(RulesWith(kAllButLeave, 7, useAdBreaker));
    caseGate.LoadInterstitial();
    caseLayers.Clock().Advance(121.0);
    // The request's flag is the opposite of the rule's, so in each pass exactly one of the two
    // says no. That is enough to skip the notice, while the ad still shows.
    caseGate.service->ProvideActionThroughAd("start_level", true, nullptr, true, /*withBreaker=*/!useAdBreaker);
    EXPECT_EQ(caseGate.dialog->shows, 0) << useAdBreaker;
    EXPECT_EQ(caseGate.sdk->CallLog().Count("ShowInterstitial"), 1u) << useAdBreaker;
  }
}

TEST_F(AdBreakTest, ASecondOpenWhileANoticeIsUpIsIgnored) {
  int first = 0, second = 0;
  gate.adBreaker->OpenAdBreakDialog([&] { ++first; });
  gate.adBreaker->OpenAdBreakDialog([&] { ++second; });
  EXPECT_EQ(gate.dialog->shows, 1);
  // Just past the break time. The second callback is dropped rather than queued, so it stays at 0
  // after the first has run.
  Seconds(1.6);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

class ShowTimeoutTest : public InterstitialGateTest {
 protected:
  // A timeout of 20 s in place of 90 s keeps the test short: about 1,200 frames to reach it and
  // not 5,400.
  ShowTimeoutTest() : InterstitialGateTest(InterstitialGate::Rules(), 20.0f) {}
};

TEST_F(ShowTimeoutTest, AShowThatNeverEndsReturnsTheGateToIdleAndItsLateEndIsIgnored) {
  gate.LoadInterstitial();
  PastCooldown();
  platform::LogCapture logs;
  Provide("start_level", true, false);
  gate.sdk->FireDisplayed(InterstitialGate::kInterstitial);  // on screen, and never hidden
  gate.sdk->Pump();
  // At 19 s the show is still waited for; at 19 + 1.5 = 20.5 s the timeout has freed the gate and
  // run the move.
  Seconds(19.0);
  EXPECT_TRUE(gate.service->IsInProcess());
  Seconds(1.5);
  EXPECT_FALSE(gate.service->IsInProcess());
  EXPECT_EQ(runs, 1) << "the move goes on";
  EXPECT_TRUE(logs.Contains("[InterstitialProvider] The interstitial \"start_level\" did not end within 20 s"));

  // The gate has already given up on this show, so its end must neither run the move a second time
  // nor raise the showing count.
  gate.sdk->FireHidden(InterstitialGate::kInterstitial);
  gate.sdk->Pump();
  EXPECT_EQ(runs, 1) << "the late end runs nothing again";
  EXPECT_EQ(gate.service->ShowingCount(), 0);

  // The first show used up its ad, so another is loaded, and the clock is moved on past the
  // cooldown, before the gate is asked again.
  gate.sdk->CompleteLoad(InterstitialGate::kInterstitial);
  gate.sdk->Pump();
  PastCooldown();
  Provide("start_level", true, false);
  EXPECT_EQ(Shows(), 2u) << "the next request is handled";
}

TEST_F(ShowTimeoutTest, ANoticeThatNeverFinishesShowingIsClosedByTheTimeout) {
  gate.LoadInterstitial();
  PastCooldown();
  // Holds the dialog's show unfinished until FinishShow is called, so the break never gets to its
  // end and the timeout has to close the notice and run the move.
  gate.dialog->holdShow = true;
  Provide("collect_level_item", false, true);
  Seconds(21.0);
  EXPECT_FALSE(gate.service->IsInProcess());
  EXPECT_FALSE(gate.dialog->isOpen);
  EXPECT_EQ(runs, 1);
  gate.dialog->FinishShow();
  // Longer than the break time, so if the late answer had started a break, its ad would have shown
  // by now.
  Seconds(2.0);
  EXPECT_EQ(Shows(), 0u) << "a late shown answer starts nothing";
}

}  // namespace
}  // namespace game::testing
