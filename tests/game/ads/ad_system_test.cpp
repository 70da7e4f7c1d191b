/*
 * Checks how the ad system drives a mediation SDK and reacts to its notices. Most tests build the
 * system with the fixture, make the SDK finish a step or fire an event, and then call Pump(),
 * which delivers the notice; the first test runs a simulated SDK by clock and frames instead.
 * Results are read from the SDK's call log, the captured logs and the blocking event.
 */
#include <gtest/gtest.h>

#include <random>

#include "ads_fixture.h"
#include "platform/app/log.h"
#include "platform/sdk/mediation_sdk.h"

namespace game::testing {
namespace {

using AdSystemTest = AdsFixture;

TEST_F(AdSystemTest, ConstructionLogsHandsOverTheKeyAndStartsTheSdk) {
  // The fixed seed gives the simulation the same random sequence on each run.
  auto simulation = std::make_shared<platform::sdk::MediationSdk>(platform::sdk::AdsSimulationSettings{},
                                                                  std::mt19937_64(7));
  // The capture has to exist before the system is built, or the line logged during construction
  // would be missed.
  platform::LogCapture logs;
  MakeAdSystem(simulation);

  EXPECT_EQ(logs.Texts(platform::LogLevel::Info).front(), "[AdSystem] SDK initialisation starts");
  // The SDK hears "no consent" before anything else: the gate passes "yes" later.
  EXPECT_EQ(simulation->CallLog().Names(),
            (std::vector<std::string>{"SetHasUserConsent", "SetSdkKey", "InitializeSdk"}));
  EXPECT_TRUE(simulation->CallLog().Contains("SetHasUserConsent", "False"));
  EXPECT_TRUE(simulation->HasSdkKey());

  // Nothing is pumped by hand here: the simulated initialisation finishes through elapsed time and
  // frames.
  clock->Advance(0.3);
  Frame(2);
  EXPECT_TRUE(adSystem->IsSdkInitialized());
  const auto& calls = simulation->CallLog();
  EXPECT_TRUE(calls.Contains("SetVerboseLogging", "True"));
  EXPECT_TRUE(calls.Contains("SetIsAgeRestrictedUser", "False"));
  EXPECT_TRUE(calls.Contains("SetCreativeDebuggerEnabled", "False"));
  EXPECT_TRUE(calls.Contains("LoadInterstitial", kInterstitial));
  EXPECT_TRUE(calls.Contains("LoadRewardedAd", kRewarded));
  // The capture has been open since before construction, so this covers the key's hand-over as
  // well as the ready step.
  EXPECT_FALSE(logs.Contains("fixture-secret-key"));
}

TEST_F(AdSystemTest, TheReadyStepSetsTheFlagsThenLoadsOneInterstitialAndOneRewardedAd) {
  MakeAdSystem();
  // Drops the calls made during construction, so the exact list below holds the ready step alone.
  sdk->CallLog().Clear();
  sdk->CompleteInit();
  EXPECT_EQ(Calls("LoadInterstitial"), 0u) << "nothing before the SDK's notice";
  sdk->Pump();
  EXPECT_EQ(sdk->CallLog().Names(),
            (std::vector<std::string>{"SetVerboseLogging", "SetIsAgeRestrictedUser", "SetCreativeDebuggerEnabled",
                                      "LoadInterstitial", "LoadRewardedAd"}));
}

TEST_F(AdSystemTest, ConsentIsForwardedToTheSdk) {
  MakeAdSystem();
  adSystem->SetHasUserConsent(true);
  EXPECT_TRUE(sdk->CallLog().Contains("SetHasUserConsent", "True"));
  // SetSdkKey was already called during construction, so the consent call that precedes it is the
  // one made there, not the "True" forwarded above.
  EXPECT_LT(*sdk->CallLog().IndexOf("SetHasUserConsent"), *sdk->CallLog().IndexOf("SetSdkKey"));
}

TEST_F(AdSystemTest, RevenueIsLoggedForEveryFormatUnlessUnknown) {
  StartAndLoadRewarded();
  sdk->CreateBanner(kBanner, platform::sdk::BannerPosition::BottomCenter);
  // Opened after the start-up, so its log lines stay out of the exact comparison below.
  platform::LogCapture logs;
  sdk->FireRevenue(kBanner, 0.0005);
  sdk->FireRevenue(kInterstitial, 0.02);
  // A negative amount stands for unknown revenue and leaves no line, so three events give two
  // lines.
  sdk->FireRevenue(kRewarded, -1.0);
  sdk->Pump();
  EXPECT_EQ(logs.Texts(platform::LogLevel::Info),
            (std::vector<std::string>{"[AdSystem] Ad banner-unit revenue paid 0.0005.",
                                      "[AdSystem] Ad interstitial-unit revenue paid 0.02."}));
}

TEST_F(AdSystemTest, TheBlockingEventFollowsEachFullScreenPlacementAndTheBannerNeverCounts) {
  StartAndLoadRewarded();
  std::vector<bool> changes;
  // The connection is scoped to the test, so the callback cannot outlive the vector it writes to.
  platform::ScopedConnection c = adSystem->OnBlockingAdShowingChanged.Subscribe([&](bool s) { changes.push_back(s); });
  rewarded->Show("add_time", nullptr);
  sdk->FireDisplayed(kRewarded);
  sdk->Pump();
  EXPECT_TRUE(adSystem->IsShowing());
  sdk->FireHidden(kRewarded);
  sdk->Pump();
  EXPECT_FALSE(adSystem->IsShowing());

  // The start helper readied the rewarded ad; the interstitial's load is completed here before it
  // is shown.
  sdk->CompleteLoad(kInterstitial);
  sdk->Pump();
  interstitial->Show("start_level", nullptr);
  sdk->FireDisplayed(kInterstitial);
  sdk->Pump();
  EXPECT_TRUE(adSystem->IsShowing());
  sdk->FireHidden(kInterstitial);
  sdk->Pump();

  // The banner is shown after both full-screen ads have closed, so a blocking change caused by it
  // would appear as a fifth entry in the list.
  banner->Show("bootstrap");
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_FALSE(adSystem->IsShowing());
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AdSystemTest, AfterDisposeTheReadyStepNoLongerRuns) {
  MakeAdSystem();
  // Disposal comes before the SDK finishes. The SDK still initialises, but the missing
  // SetVerboseLogging call, the first of the ready step, shows that the step did not run.
  adSystem->Dispose();
  sdk->CompleteInit();
  sdk->Pump();
  EXPECT_TRUE(sdk->IsInitialized());
  EXPECT_FALSE(sdk->CallLog().Contains("SetVerboseLogging"));
}

TEST_F(AdSystemTest, MissingCollaboratorsAreRefused) {
  MakeAdSystem();
  auto settings = Settings();
  // Each call passes exactly one null, in a different position for each AdSystem argument, so a
  // failure points to the collaborator whose check is gone.
  EXPECT_THROW(AdSystem(nullptr, banner, interstitial, rewarded, sdk), platform::ArgumentNullException);
  EXPECT_THROW(AdSystem(settings, nullptr, interstitial, rewarded, sdk), platform::ArgumentNullException);
  EXPECT_THROW(AdSystem(settings, banner, nullptr, rewarded, sdk), platform::ArgumentNullException);
  EXPECT_THROW(AdSystem(settings, banner, interstitial, nullptr, sdk), platform::ArgumentNullException);
  EXPECT_THROW(AdSystem(settings, banner, interstitial, rewarded, nullptr), platform::ArgumentNullException);
  EXPECT_THROW(MediationRewarded(settings, sdk, analytics, nullptr, ethernet), platform::ArgumentNullException);
  EXPECT_THROW(MediationBanner(nullptr, sdk), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::testing
