/*
 * The backend, mediation and social SDKs answer through callbacks that run in a later frame, not
 * inside the call that asks. Each test therefore makes a call, checks that nothing has happened
 * yet, runs frames with Frame(), and then checks the answer. The mediation SDK also waits for a
 * latency, which the tests pass by advancing the clock by hand. An SDK destroyed in the meantime
 * must take its pending answers with it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/sdk/backend_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/social_sdk.h"
#include "sdk_fixture.h"

namespace platform::sdk::testing {
namespace {

using BackendSdkTest = SdkFixture;

TEST_F(BackendSdkTest, DependencyCheckAnswersNextFrameWithTheScriptedStatus) {
  struct Case {
    std::optional<DependencyStatus> scripted;
    DependencyStatus expected;
  };
  // The empty case leaves the script alone and so tests the default status. A new SDK for each
  // case keeps one script from affecting the next.
  for (const Case& c : {Case{std::nullopt, DependencyStatus::Available},
                        Case{DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableMissing},
                        Case{DependencyStatus::UnavailableOther, DependencyStatus::UnavailableOther}}) {
    BackendSdk sdk("install-1");
    if (c.scripted) sdk.Script().dependencyStatus = *c.scripted;
    std::optional<DependencyStatus> answer;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
    EXPECT_FALSE(answer) << "answered inside the call";
    Frame();
    // An optional without a value is unequal to any status, so an answer that did not arrive fails
    // here too.
    EXPECT_EQ(answer, c.expected) << DependencyStatusName(c.expected);
  }
}

TEST_F(BackendSdkTest, InstallationIdArrivesNextFrameAndTheFatalFlagIsRecorded) {
  BackendSdk sdk("install-42");
  std::string id;
  sdk.GetInstallationIdAsync([&](std::string value) { id = std::move(value); });
  EXPECT_EQ(id, "");
  Frame();
  EXPECT_EQ(id, "install-42");

  EXPECT_FALSE(sdk.ReportUncaughtExceptionsAsFatal());
  sdk.SetReportUncaughtExceptionsAsFatal(true);
  EXPECT_TRUE(sdk.ReportUncaughtExceptionsAsFatal());
  EXPECT_TRUE(sdk.CallLog().Contains("SetReportUncaughtExceptionsAsFatal", "True"));
}

// The flag outlives the SDK, so a late callback would show up as a failed check.
TEST_F(BackendSdkTest, AnAnswerForADestroyedSdkIsDropped) {
  bool answered = false;
  {
    BackendSdk sdk("install-1");
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
  }
  Frame();
  EXPECT_FALSE(answered);
}

class MediationSdkTest : public SdkFixture {
 protected:
  // The base fixture is built before the SDK, so Environment() is ready to supply the random
  // stream.
  MediationSdkTest() : sdk(AdsSimulationSettings{}, Environment().RandomStream("ads")) {}
  MediationSdk sdk;
};

TEST_F(MediationSdkTest, InitializesAfterItsLatencyInRealTimeEvenWithTimeStopped) {
  int raised = 0;
  // The connection must stay in scope, because the subscription ends when it is destroyed.
  platform::ScopedConnection c = sdk.OnSdkInitialized.Subscribe([&] { ++raised; });
  // Game time stands still from here on, so a delay measured in scaled time would never end.
  platform::app::Time::SetTimeScale(0.0f);
  sdk.InitializeSdk();
  sdk.InitializeSdk();  // a second start while starting is ignored
  Frame();
  EXPECT_FALSE(sdk.IsInitialized());

  clock->Advance(0.3);  // the longest documented latency; no frame ran meanwhile
  Frame();              // the delay is due here; the notice is posted for the next queue phase
  EXPECT_EQ(raised, 0);
  Frame();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(sdk.IsInitialized());

  sdk.InitializeSdk();
  Frame(3);
  EXPECT_EQ(raised, 1);
  // The call log counts all three calls, including the two that had no effect.
  EXPECT_EQ(sdk.CallLog().Count("InitializeSdk"), 3u);
}

// No frame runs in this test, so the settings must be stored and recorded while the SDK is still
// starting.
TEST_F(MediationSdkTest, RecordsEveryCallInOrderWithTheKeyHidden) {
  platform::LogCapture logs;
  sdk.SetSdkKey("mediation-secret");
  sdk.InitializeSdk();
  sdk.SetHasUserConsent(true);
  sdk.SetIsAgeRestrictedUser(false);
  sdk.SetVerboseLogging(true);

  EXPECT_TRUE(sdk.HasSdkKey());
  EXPECT_TRUE(sdk.HasUserConsent());
  EXPECT_EQ(sdk.CallLog().Names(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "SetHasUserConsent",
                                                             "SetIsAgeRestrictedUser", "SetVerboseLogging"}));
  // The call itself stays visible, with a placeholder where the key would be.
  EXPECT_TRUE(sdk.CallLog().Contains("SetSdkKey", "<hidden>"));
  EXPECT_TRUE(sdk.CallLog().Contains("SetHasUserConsent", "True"));
  EXPECT_FALSE(logs.Contains("mediation-secret"));
}

TEST_F(MediationSdkTest, DestroyingTheSdkCancelsAPendingStart) {
  // Held by pointer so that it can be destroyed in mid-test, while its start is still waiting.
  auto doomed = std::make_unique<MediationSdk>(AdsSimulationSettings{}, Environment().RandomStream("ads"));
  doomed->InitializeSdk();
  doomed.reset();
  // One second is well past the longest latency of 0.3, so a start that was not cancelled would be
  // due by now.
  clock->Advance(1.0);
  Frame(2);  // nothing left to touch the destroyed SDK; ASan would see it
  EXPECT_EQ(runtime.LiveTaskCount(), 0u);
}

using SocialSdkTest = SdkFixture;

// The callback says that the attempt is over, not that it worked: it also runs after a failure,
// and only IsInitialized tells the two apart.
TEST_F(SocialSdkTest, InitCompletesNextFrameUnlessScriptedToFail) {
  for (const bool fail : {false, true}) {
    SocialSdk sdk;
    sdk.Script().failInit = fail;
    bool completed = false;
    sdk.Init([&] { completed = true; }, [](bool) {});
    EXPECT_FALSE(completed);
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(sdk.IsInitialized(), !fail);
  }
}

// Both notices are sent before a frame runs. They must arrive one by one with their values
// unchanged, not merged into the latest state.
TEST_F(SocialSdkTest, HideGameNoticesReachTheHandlerNextFrameInOrder) {
  SocialSdk sdk;
  std::vector<bool> notices;
  sdk.Init([] {}, [&](bool shown) { notices.push_back(shown); });
  sdk.HideGame(false);
  sdk.HideGame(true);
  EXPECT_TRUE(notices.empty());
  Frame();
  EXPECT_EQ(notices, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace platform::sdk::testing
