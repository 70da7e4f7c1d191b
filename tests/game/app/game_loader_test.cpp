// The consent gate with scripted collaborators: what happens on a refused request and when a gate
// step throws.
#include "game/app/loading/game_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/sdk/sdk_suite.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/core_graph.h"
#include "tests/support/first_launch_writers.h"

namespace game {
namespace {

struct RecordingAnalytics final : IAnalyticsService {
  std::vector<std::string> log;  // "on", "off" and event names in call order
  void SetSendingActive(bool isActive) override { log.push_back(isActive ? "on" : "off"); }
  void SendEvent(std::shared_ptr<IAnalyticEvent> e, bool) override { log.push_back(e->Name()); }
};

// Answers each request with the next scripted result, synchronously.
struct ScriptedConsent final : IConsentService, ICMPService {
  // One flag feeds both HasUserConsent and GdprStatus, so the two can't disagree about a returning
  // player.
  bool stored = false;
  std::vector<bool> answers;
  int requests = 0;
  // When set, requests are written to the analytics log too, which puts requests and sending
  // switches into one ordered list.
  std::vector<std::string>* journal = nullptr;

  bool HasUserConsent() const override { return stored; }
  std::optional<CMPRequestError> RequestError() const override { return CMPRequestError{7, "form failed"}; }
  void SetMode(ConsentServiceMode) override {}
  ConsentResultReason ResultReason() const override { return ConsentResultReason::DoNotRequested; }
  GDPRStatus GdprStatus() const override { return stored ? GDPRStatus::Accepted : GDPRStatus::Unknown; }
  CMPStatus CmpStatus() const override { return CMPStatus::NotRequired; }
  void SetTagForUnderAgeOfConsent(bool) override {}
  platform::async::Task<void> ReRequestCMP() override { co_return; }
  IConsentService& Consent() override { return *this; }
  ConsentServiceMode Mode() const override { return ConsentServiceMode::GDPROnly; }
  platform::async::Task<void> RequestConsent() override {
    // The counter moves before the event is raised, so a request made from inside the handler
    // would be counted and take the next answer. Asking more often than scripted makes at() throw.
    const bool answer = answers.at(static_cast<size_t>(requests++));
    // Written before the answer is raised, so "request" stands ahead of the "off" or "on" it
    // causes.
    if (journal) journal->push_back("request");
    OnConsentRequestComplete.Raise(answer);
    co_return;
  }
};

struct ScriptedInitializer final : ISDKInitializerService {
  bool throws = false;
  int calls = 0;
  void InitializeAdapters() override {
    // Counted before the throw, so a failed attempt still shows in the counter, while
    // IsInitialized stays false.
    ++calls;
    if (throws) throw std::runtime_error("adapter exploded");
  }
  bool IsInitialized() const override { return calls > 0 && !throws; }

 protected:
  std::shared_ptr<ISDKInitializeAdapter> FindAdapter(std::type_index) const override { return nullptr; }
};

class GameLoaderTest : public ::testing::Test {
 protected:
  GameLoaderTest()
      : store(std::make_shared<platform::storage::MemoryPreferenceStore>()),
        data(std::make_shared<GamePlayDataService>(
            std::make_shared<GameFastData>(store),
            std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters()))),
        sdks(std::make_shared<platform::sdk::SdkSuite>(platform::sdk::SdkEnvironment::Open(
            std::filesystem::temp_directory_path() / "hideaway-loader-test", 1))) {}

  std::shared_ptr<GameLoader> MakeLoader() {
    return std::make_shared<GameLoader>(graph.viewBuilder, graph.stateLoader, data,
                                        std::make_shared<BackendSdkSystem>(sdks->Backend()), analytics, consent,
                                        initializer, sdks->Mediation());
  }

  testing_support::CoreGraph graph;
  // Declared ahead of data, because members are initialised in declaration order and data is built
  // on this store.
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store;
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<platform::sdk::SdkSuite> sdks;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
  std::shared_ptr<ScriptedInitializer> initializer = std::make_shared<ScriptedInitializer>();
};

TEST_F(GameLoaderTest, ARefusedRequestTurnsSendingOffAndAsksAgainNextFrame) {
  // First answer refused, second accepted: Initialize uses up the first, and the single Step below
  // uses up the second.
  consent->answers = {false, true};
  consent->journal = &analytics->log;
  platform::LogCapture log;
  auto loader = MakeLoader();

  loader->Initialize();

  EXPECT_EQ(consent->requests, 1);  // not again inside the completion handler
  EXPECT_EQ(analytics->log, (std::vector<std::string>{"request", "off"}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[ConsentFlow] Consent request error: (7)form failed"));
  EXPECT_FALSE(loader->IsGateOpened());

  // One step is enough for the second request, its answer and the opening of the gate.
  graph.layers.Step();
  EXPECT_EQ(consent->requests, 2);
  EXPECT_TRUE(loader->IsGateOpened());
  EXPECT_EQ(analytics->log, (std::vector<std::string>{"request", "off", "request", "on", "technical"}));
  EXPECT_TRUE(log.Contains("[ConsentFlow] Consent request finished with status: False"));
  EXPECT_TRUE(log.Contains("[ConsentFlow] Consent request finished with status: True"));
}

TEST_F(GameLoaderTest, AThrowingGateStepIsLoggedAndTheMenuStillLoads) {
  consent->stored = true;
  initializer->throws = true;
  platform::LogCapture log;
  auto loader = MakeLoader();

  loader->Initialize();

  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[SDKIntegrator] Start-up step failed: adapter exploded"));
  // Sending was switched on as the first analytics call, and the failing adapter start did not
  // prevent it.
  EXPECT_EQ(analytics->log.front(), "on");
  ASSERT_TRUE(graph.layers.StepUntil([&] { return graph.gameManager->IsMenu(); }));
}

TEST_F(GameLoaderTest, TheGateOpensOnceAndTellsTheAdSdkEachTime) {
  // Stored consent opens the gate inside Initialize with no request, so the handler call below is
  // a second completion. Both counts must still be 1 after it.
  consent->stored = true;
  auto loader = MakeLoader();
  loader->Initialize();
  loader->RequestConsentCompletedHandler(true);  // a late completion must not open it twice
  EXPECT_EQ(initializer->calls, 1);
  EXPECT_EQ(sdks->Mediation()->CallLog().Count("SetHasUserConsent"), 1u);
}

}  // namespace
}  // namespace game
