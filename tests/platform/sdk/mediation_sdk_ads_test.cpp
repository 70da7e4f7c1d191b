/*
 * Drives a simulated ad SDK through loads and shows and compares the notifications it raises,
 * written as lines of text, with the expected sequence. A test usually starts the SDK, queues
 * script tokens that fix the outcome of coming loads and shows, makes the calls, lets time pass in
 * frames of 1/60 s and then takes the lines recorded since the last look. Calls change the state
 * of an ad unit at once, but the notifications arrive in later frames, so a check made without a
 * frame in between expects none. The last tests cover the consent count, the hidden key in the
 * log, the refusal of unknown tokens and the reading of the settings file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "platform/sdk/mediation_sdk.h"
#include "sdk_fixture.h"

namespace platform::sdk::testing {
namespace {

// Every notification of the three formats as "<format> <what>", in the order raised.
class Recorder {
 public:
  // The callbacks capture this, so a Recorder has to stay where it was built while the
  // subscriptions last. The reward has its own subscription because Watch takes only the events
  // that both full-screen formats share.
  explicit Recorder(IMediationSdk& sdk) {
    Watch(sdk.Interstitial(), "interstitial");
    Watch(sdk.Rewarded(), "rewarded");
    _c.Add(sdk.Rewarded().OnAdReceivedReward.Subscribe(
        [this](const std::string&, const AdReward&, const AdInfo&) { lines.push_back("rewarded reward"); }));
    auto& b = sdk.Banner();
    _c.Add(b.OnAdLoaded.Subscribe([this](const std::string&, const AdInfo&) { lines.push_back("banner loaded"); }));
    _c.Add(b.OnAdLoadFailed.Subscribe(
        [this](const std::string&, const AdError& e) { lines.push_back("banner failed " + e.ToString()); }));
    _c.Add(b.OnAdRevenuePaid.Subscribe([this](const std::string&, const AdInfo&) { lines.push_back("banner revenue"); }));
    _c.Add(b.OnAdClicked.Subscribe([this](const std::string&, const AdInfo&) { lines.push_back("banner clicked"); }));
    _c.Add(b.OnAdExpanded.Subscribe([this](const std::string&, const AdInfo&) { lines.push_back("banner expanded"); }));
    _c.Add(b.OnAdCollapsed.Subscribe([this](const std::string&, const AdInfo&) { lines.push_back("banner collapsed"); }));
  }
  // Hands over the lines and leaves the list empty, so each check sees only what came after the
  // one before. Tests that want to look without clearing read `lines` directly.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;

 private:
  // `info` and `error` each build a callback for one event. The format is captured by value
  // because the callbacks outlive this call and its argument, while `what` may stay a pointer
  // since string literals live as long as the program.
  void Watch(FullScreenAdEvents& e, const std::string& format) {
    auto info = [this, format](const char* what) {
      return [this, format, what](const std::string&, const AdInfo&) { lines.push_back(format + " " + what); };
    };
    auto error = [this, format](const char* what) {
      return [this, format, what](const std::string&, const AdError& x) {
        lines.push_back(format + " " + what + " " + x.ToString());
      };
    };
    _c.Add(e.OnAdLoaded.Subscribe(info("loaded")));
    _c.Add(e.OnAdLoadFailed.Subscribe(error("load failed")));
    _c.Add(e.OnAdDisplayed.Subscribe(info("displayed")));
    _c.Add(e.OnAdDisplayFailed.Subscribe(error("display failed")));
    _c.Add(e.OnAdClicked.Subscribe(info("clicked")));
    _c.Add(e.OnAdHidden.Subscribe(info("hidden")));
    _c.Add(e.OnAdRevenuePaid.Subscribe(info("revenue")));
  }
  ConnectionBag _c;
};

// Quick, certain timings: loads in 1 s, rewarded ads of 20 s with a skip after 5 s.
AdsSimulationSettings FastSettings() {
  // Ranges with equal ends leave the random stream nothing to decide. That is why fixed waits work
  // below: 1.1 s covers a load of 1 s, and 21 s covers an ad of 20 s.
  AdsSimulationSettings s;
  s.initLatency = {0.1, 0.1};
  s.loadLatency = {1.0, 1.0};
  s.rewardedWatch = {20.0, 20.0};
  s.interstitialWatch = {10.0, 10.0};
  s.skipAfterSeconds = 5.0;
  s.fillRate = 1.0;  // every outcome below is scripted or certain
  s.errorRate = 0.0;
  s.displayFailureRate = 0.0;
  return s;
}

class MediationAdsTest : public SdkFixture {
 protected:
  explicit MediationAdsTest(AdsSimulationSettings settings = FastSettings())
      : sdk(std::move(settings), Environment().RandomStream("ads")), recorder(sdk) {}

  // The 0.2 s wait is longer than the initialisation latency of 0.1 s, so the SDK is ready when
  // this returns.
  void Started() {
    sdk.InitializeSdk();
    Seconds(0.2);
    ASSERT_TRUE(sdk.IsInitialized());
  }
  // Real time passes frame by frame (1/60 s each), answers arriving as they would.
  void Seconds(double seconds) {
    // Rounds to whole frames and adds one, so that an answer due right at the end still arrives:
    // 0.2 s gives 12 + 1 = 13 frames, 1.1 s gives 66 + 1 = 67.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5) + 1;
    for (int i = 0; i < frames; ++i) {
      clock->Advance(1.0 / 60.0);
      Frame();
    }
  }

  // Declared before `recorder`, whose constructor subscribes to it. Members are built in this
  // order and destroyed in reverse, so the SDK exists for the recorder's whole life.
  MediationSdk sdk;
  Recorder recorder;
};

struct ShowCase {
  std::vector<std::string> script;
  std::vector<std::string> expected;  // the notifications after the load
};

TEST_F(MediationAdsTest, ScriptedTokensGiveTheDocumentedSequences) {
  const std::vector<ShowCase> cases{
      {{"load:ok", "show:watch"}, {"rewarded displayed", "rewarded revenue", "rewarded reward", "rewarded hidden"}},
      {{"load:ok", "show:watch_click"},
       {"rewarded displayed", "rewarded revenue", "rewarded clicked", "rewarded reward", "rewarded hidden"}},
      {{"load:ok", "show:close_early"}, {"rewarded displayed", "rewarded revenue", "rewarded hidden"}},
      {{"load:ok", "show:display_fail"}, {"rewarded display failed -24 Display failed"}},
  };
  Started();
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.script[1]);
    // Both tokens are queued up front; the load uses the first and the show the second. Each case
    // leaves the unit Idle again, so all of them can use the same unit "r".
    sdk.Script().Add(AdFormat::Rewarded, {c.script[0], c.script[1]});
    sdk.LoadRewardedAd("r");
    Seconds(1.1);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"rewarded loaded"});
    ASSERT_TRUE(sdk.IsRewardedAdReady("r"));
    sdk.ShowRewardedAd("r");
    EXPECT_FALSE(sdk.IsRewardedAdReady("r")) << "consumed by the call";
    EXPECT_EQ(sdk.StateOf(AdFormat::Rewarded, "r"), MediationSdk::UnitState::Showing);
    EXPECT_TRUE(recorder.lines.empty()) << "nothing inside the call";
    // The wait is set by the longest case, the ad watched for its full 20 s; the early close and
    // the failed display are over sooner.
    Seconds(21.0);
    EXPECT_EQ(recorder.Take(), c.expected);
    EXPECT_EQ(sdk.StateOf(AdFormat::Rewarded, "r"), MediationSdk::UnitState::Idle);
    EXPECT_EQ(sdk.CurrentShow(), nullptr);
  }
}

TEST_F(MediationAdsTest, LoadOutcomesAndTheNotInitializedFailure) {
  // Even this failure does not come inside the call but in a later frame, hence the short wait.
  // The unit can be loaded again once the SDK has started.
  sdk.LoadInterstitial("i");  // before InitializeSdk
  Seconds(0.2);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"interstitial load failed -5 SDK not initialized"});
  Started();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"load:ok", "interstitial loaded"},
      {"load:no_fill", "interstitial load failed 204 No Fill"},
      {"load:error", "interstitial load failed -1 Internal error"},
      {"load:offline", "interstitial load failed -1009 No network"},
  };
  for (const auto& [token, expected] : cases) {
    SCOPED_TRACE(token);
    sdk.Script().Interstitial({token});
    sdk.LoadInterstitial("i");
    Seconds(1.1);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{expected});
    // Only "load:ok" leaves a ready ad, and a load on a ready unit does nothing, so the next case
    // would get no answer. A show scripted to fail uses the ad up, and its own notification is
    // thrown away.
    if (sdk.IsInterstitialReady("i")) {  // back to Idle for the next case
      sdk.Script().Interstitial({"show:display_fail"});
      sdk.ShowInterstitial("i");
      Seconds(0.4);
      recorder.Take();
    }
  }
  sdk.Script().Interstitial({"load:never"});
  sdk.LoadInterstitial("i");
  // Ten times the load latency passes without an answer, and the unit remains Loading instead of
  // running into a timeout.
  Seconds(10.0);
  EXPECT_TRUE(recorder.lines.empty());
  EXPECT_EQ(sdk.StateOf(AdFormat::Interstitial, "i"), MediationSdk::UnitState::Loading);
}

// Load while loading, ready or showing is a no-op: one answer per attempt.
TEST_F(MediationAdsTest, OverlappingLoadsCoalesceIntoOneAnswer) {
  Started();
  // The tokens also prove the merging: had the second call below been an attempt of its own, it
  // would have used up "load:ok" and a second answer would have followed the no-fill.
  sdk.Script().Rewarded({"load:no_fill", "load:ok", "show:watch"});
  sdk.LoadRewardedAd("r");
  sdk.LoadRewardedAd("r");
  Seconds(1.1);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"rewarded load failed 204 No Fill"});
  sdk.LoadRewardedAd("r");
  Seconds(1.1);
  sdk.LoadRewardedAd("r");  // ready: no-op
  Seconds(1.1);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"rewarded loaded"});
  sdk.ShowRewardedAd("r");
  sdk.LoadRewardedAd("r");  // showing: no-op
  Seconds(21.0);
  EXPECT_EQ(recorder.Take().back(), "rewarded hidden");
  // The log counts calls, not attempts: two at the start, one after the failure, one while ready
  // and one while showing make 5, although only two loads were answered.
  EXPECT_EQ(sdk.CallLog().Count("LoadRewardedAd"), 5u);
}

TEST_F(MediationAdsTest, AShowWithoutAReadyAdOrOverAnotherFailsToDisplayNextFrame) {
  Started();
  sdk.ShowInterstitial("i");
  EXPECT_TRUE(recorder.lines.empty());
  // A single frame is enough here, since a refused show waits for no latency.
  Frame();
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"interstitial display failed -23 Ad not ready"});

  sdk.Script().Rewarded({"load:ok", "show:watch"});
  sdk.Script().Interstitial({"load:ok"});
  sdk.LoadRewardedAd("r");
  sdk.LoadInterstitial("i");
  Seconds(1.1);
  recorder.Take();
  sdk.ShowRewardedAd("r");
  // The interstitial was loaded and ready, but the refused show spends it all the same, so it must
  // be loaded anew before another try. The rewarded ad goes on undisturbed and still ends with
  // "hidden".
  sdk.ShowInterstitial("i");  // another full-screen ad shows
  EXPECT_FALSE(sdk.IsInterstitialReady("i"));
  Frame();
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"interstitial display failed -23 Ad not ready"});
  Seconds(21.0);
  EXPECT_EQ(recorder.Take().back(), "rewarded hidden");
}

// Builds an SDK of its own because the viewer is part of the settings given to the constructor;
// the fixture's SDK stays unused.
TEST_F(MediationAdsTest, ThePlayerViewerEarnsTheRewardOnlyByWatchingToTheEnd) {
  AdsSimulationSettings settings = FastSettings();
  settings.viewer = "player";
  MediationSdk player(settings, Environment().RandomStream("ads"));
  Recorder heard(player);
  player.InitializeSdk();
  Seconds(0.2);
  for (const bool closeEarly : {true, false}) {
    SCOPED_TRACE(closeEarly ? "closed early" : "watched");
    // Only the load is scripted. How the show ends is left to the CloseShow and ClickShow calls
    // that stand in for the player.
    player.Script().Rewarded({"load:ok"});
    player.LoadRewardedAd("r");
    Seconds(1.1);
    heard.Take();
    player.ShowRewardedAd("r");
    Seconds(1.0);
    player.CloseShow();  // before the skip delay: ignored
    player.ClickShow();
    // Together with the 1 s before, the early case closes at about 6 s, past the skip delay of 5 s
    // but short of the 20 s ad. The other closes at about 21 s, after the ad has run out.
    Seconds(closeEarly ? 5.0 : 20.0);
    ASSERT_NE(player.CurrentShow(), nullptr) << "the player closes it, not a timer";
    EXPECT_TRUE(player.CurrentShow()->CanClose(platform::app::Time::RealtimeSinceStartup()));
    player.CloseShow();
    Seconds(0.1);
    std::vector<std::string> expected{"rewarded displayed", "rewarded revenue", "rewarded clicked"};
    if (!closeEarly) expected.push_back("rewarded reward");
    expected.push_back("rewarded hidden");
    EXPECT_EQ(heard.Take(), expected);
  }
}

TEST_F(MediationAdsTest, ABannerLoadsRefreshesWhileShownAndStopsWhenHidden) {
  Started();
  // The first token answers the load that CreateBanner starts by itself, the other two the
  // refreshes, one in each of the 10 s waits below. A refresh that finds no ad reports a failure
  // and no revenue.
  sdk.Script().Banner({"load:ok", "load:ok", "load:no_fill"});
  sdk.CreateBanner("b", BannerPosition::BottomCenter);
  sdk.SetBannerExtraParameter("b", "ad_refresh_seconds", "10");
  sdk.ShowBanner("b");
  Seconds(1.1);
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"banner loaded", "banner revenue"}));
  EXPECT_EQ(sdk.VisibleBanners(), std::vector<std::string>{"b"});
  sdk.ClickBanner("b");
  Seconds(0.6);
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"banner clicked", "banner expanded", "banner collapsed"}));
  Seconds(10.0);
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"banner loaded", "banner revenue"}));
  Seconds(10.0);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"banner failed 204 No Fill"});
  sdk.HideBanner("b");
  EXPECT_TRUE(sdk.VisibleBanners().empty());
  // At a refresh every 10 s, 25 s would hold two more if hiding did not stop them.
  Seconds(25.0);
  EXPECT_TRUE(recorder.lines.empty()) << "no refresh while hidden";
  sdk.DestroyBanner("b");
  // Hiding or destroying a banner that was never created has to pass quietly; an exception would
  // fail the test.
  sdk.HideBanner("unknown");
  sdk.DestroyBanner("unknown");
}

TEST_F(MediationAdsTest, LoadsBeforeConsentAreCountedAndVerboseLoggingNeverShowsTheKey) {
  // The capture starts before the key is first set, so the final check covers both SetSdkKey
  // calls. The second one is made with verbose logging on and produces the line with <hidden>.
  platform::LogCapture logs;
  sdk.SetHasUserConsent(false);
  sdk.SetSdkKey("very-secret-key");
  Started();
  sdk.SetVerboseLogging(true);
  sdk.LoadRewardedAd("r");
  sdk.CreateBanner("b", BannerPosition::BottomCenter);
  // Creating a banner counts as a load, which with the rewarded ad makes 2. The interstitial comes
  // after consent and adds nothing, while the earlier loads stay on record.
  EXPECT_EQ(sdk.LoadsBeforeConsent(), 2);
  sdk.SetHasUserConsent(true);
  sdk.LoadInterstitial("i");
  sdk.SetSdkKey("very-secret-key");
  EXPECT_EQ(sdk.LoadsBeforeConsent(), 2);
  EXPECT_TRUE(sdk.AnyLoadBeforeConsent());
  EXPECT_TRUE(logs.Contains("[MediationSdk] LoadInterstitial i"));
  EXPECT_TRUE(logs.Contains("[MediationSdk] SetSdkKey <hidden>"));
  EXPECT_FALSE(logs.Contains("very-secret-key"));
}

TEST_F(MediationAdsTest, AScriptTokenThatDoesNotExistIsRefused) {
  // A token is checked when it is added, not when a load or show would use it. The first has an
  // unknown outcome, the second lacks the "load:" or "show:" in front.
  EXPECT_THROW(sdk.Script().Rewarded({"load:maybe"}), platform::ArgumentException);
  EXPECT_THROW(sdk.Script().Rewarded({"watch"}), platform::ArgumentException);
}

TEST_F(MediationAdsTest, TheSettingsFileFillsWhatItNamesAndTheViewerFollowsTheMode) {
  const auto file = dataFolder / "sdk_simulation.json";
  // The stream closes at the end of the statement, so the loader reads a complete file. The flag
  // passed to the loader decides the viewer, as this file names none: false gives "auto", true
  // gives "player".
  std::ofstream(file) << R"({"seed": 42, "ads": {"fill_rate": 0.5, "load_latency_s": [2, 3], "offline": true}})";
  const SdkSimulationSettings headless = LoadSdkSimulationSettings(file, false);
  EXPECT_EQ(headless.seed, 42u);
  EXPECT_EQ(headless.ads.fillRate, 0.5);
  EXPECT_EQ(headless.ads.loadLatency.max, 3.0);
  EXPECT_TRUE(headless.ads.offline);
  EXPECT_EQ(headless.ads.rewardedWatch.min, 15.0) << "absent: the default";
  EXPECT_EQ(headless.ads.viewer, "auto");
  EXPECT_EQ(LoadSdkSimulationSettings(file, true).ads.viewer, "player");
  // A missing file is no error but gives the defaults, here a seed of 1.
  EXPECT_EQ(LoadSdkSimulationSettings(dataFolder / "missing.json", false).seed, 1u);

  // Opening the file again empties it, so only the misspelt member is left. The loader must refuse
  // it and name its place in the JSON, as otherwise a typing error would silently leave the
  // default in force.
  std::ofstream(file) << R"({"ads": {"fill_rat": 0.5}})";
  try {
    LoadSdkSimulationSettings(file, false);
    ADD_FAILURE() << "an unknown member must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("$.ads.fill_rat: unknown member"), std::string::npos) << e.what();
  }
  // The project's own settings file goes through the same strict reader, so a member it names that
  // the loader does not know fails here.
  const auto content = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/settings/sdk_simulation.json";
  EXPECT_NO_THROW(LoadSdkSimulationSettings(content, false));
}

}  // namespace
}  // namespace platform::sdk::testing
