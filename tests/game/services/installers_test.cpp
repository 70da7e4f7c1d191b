/*
 * Runs the installers together in one dependency container and checks what comes out at the far
 * end: log lines, SDK call records and the lines of the analytics file. InstallAll binds what the
 * installers need, then builds and initialises the container, so a test calls it once, after
 * starting any log capture. Two of the tests then drive the start-up order themselves: they queue
 * events, start the SDKs, switch sending on and run frames. Disposing the container is part of the
 * tested behaviour, since an event still pending must reach the file then.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/core/device/delayed_call_service.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/economy/ads/ad_system_installer.h"
#include "game/services/analytics/adapters/attribution_adapter.h"
#include "game/services/analytics/adapters/product_analytics_adapter.h"
#include "game/services/analytics/analytics_services_installer.h"
#include "game/services/analytics/events/technical_analytic_events.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/i_attribution_event.h"
#include "game/services/analytics/i_regular_level_progress.h"
#include "game/services/sdk_init/i_sdk_initializer_service.h"
#include "game/services/sdk_init/backend_sdk_system.h"
#include "game/services/sdk_init/backend_sdk_system_installer.h"
#include "game/services/sdk_init/sdk_initializer_services_installer.h"
#include "game/services/sdk_init/social_sdk_manager.h"
#include "game/services/sdk_init/social_sdk_manager_installer.h"
#include "platform/app/log.h"
#include "platform/di/container.h"
#include "platform/storage/memory_preference_store.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

class NoProgress : public IRegularLevelProgress {
 public:
  float GetProgressPercent() const override { return 0.0f; }
  bool IsHasProgress() const override { return false; }
};

struct OfflineEthernet final : IEthernetService {
  bool IsConnected() const override { return false; }
  platform::Connection SubscribeConnectionChanged(std::function<void()> handler) override {
    // The subscription is real, but nothing here raises changed, so handlers stay idle and the
    // status remains offline.
    return changed.Subscribe(std::move(handler));
  }
  void UnsubscribeConnectionChanged(platform::Connection& connection) override { connection.Disconnect(); }
  void StartMonitoring() override {}
  platform::Event<> changed;
};

// The bindings these installers expect from the app: the SDK pieces as instances, the log service, and
// what the base parameters read (the saved data, the character progress).
class InstallersTest : public ServicesFixture {
 protected:
  void InstallAll(ProductAnalyticsInitSettings productAnalytics = {.ApiKey = "pa-key"},
                  AttributionInitSettings attribution = {"dev", "app"}) {
    // A fresh in-memory store for each call, so no saved data carries over from one test to the
    // next.
    auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
    container.Bind<GamePlayDataService>().FromInstance(std::make_shared<GamePlayDataService>(
        std::make_shared<GameFastData>(store), std::make_shared<GamePlayData>(store)));
    container.Bind<IRegularLevelProgress>().FromInstance(std::make_shared<NoProgress>());
    container.Bind<ILogService>().FromInstance(logService);
    // The SDK objects come from the fixture and are bound as instances, so the call logs a test
    // reads through sdks are those of the objects the services use.
    container.Bind<platform::sdk::SdkEnvironment>().FromInstance(sdks.Environment());
    container.Bind<platform::sdk::ProductAnalyticsSdk>().FromInstance(sdks.ProductAnalytics());
    container.Bind<platform::sdk::AttributionSdk>().FromInstance(sdks.Attribution());
    container.Bind<platform::sdk::BackendSdk>().FromInstance(sdks.Backend());
    container.Bind<platform::sdk::IMediationSdk>().FromInstance(sdks.Mediation());
    container.Bind<platform::sdk::SocialSdk>().FromInstance(sdks.Social());
    container.Install<BackendSdkSystemInstaller>();
    container.Install<SDKInitializerServicesInstaller>(productAnalytics, attribution);
    // The ad system's placements also need the delayed calls and the internet status.
    container.BindInterfacesTo<DelayedCallService, IDelayedCallService>().AsSingle();
    container.Bind<IEthernetService>().FromInstance(std::make_shared<OfflineEthernet>());
    container.Install<AdSystemInstaller>();
    container.Install<AnalyticsServicesInstaller>();
    container.Install<SocialSdkManagerInstaller>();
    container.Build();
    container.Initialize();
  }

  platform::di::Container container;
};

TEST_F(InstallersTest, TheAdaptersAreBoundAttributionFirstAndTheEagerServicesExistAfterBuild) {
  // Created before InstallAll, so that nothing logged during installation and start-up is missed.
  platform::LogCapture logs;
  InstallAll();
  const auto adapters = container.ResolveAll<IAnalyticsAdapter>();
  ASSERT_EQ(adapters.size(), 2u);
  // The index matters: with the two bindings swapped the count would still be 2, and only these
  // casts would fail.
  EXPECT_NE(std::dynamic_pointer_cast<AttributionAdapter>(adapters[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ProductAnalyticsAdapter>(adapters[1]), nullptr);
  EXPECT_EQ(container.ResolveAll<ISDKInitializeAdapter>().size(), 2u);

  // The test resolves neither the ad system nor the social manager, so these lines show that they
  // started without being asked for.
  EXPECT_TRUE(logs.Contains("[AdSystem] SDK initialisation starts"));
  EXPECT_TRUE(logs.Contains("[SocialSdkManager] SocialSdk SDK Start Initialization."));
  EXPECT_EQ(sdks.Mediation()->CallLog().Count("InitializeSdk"), 1u);
}

TEST_F(InstallersTest, TheConsentGateOrderDeliversQueuedEventsToTheFileAndDisposeFlushesTheRest) {
  InstallAll();
  auto analytics = container.Resolve<IAnalyticsService>();
  analytics->SendEvent(std::make_shared<AppStartTechnicalAnalyticEvent>(true), false);
  analytics->SendEvent(std::make_shared<InitStartTechnicalAnalyticEvent>(true), false);
  analytics->SendEvent(std::make_shared<MainScreenTechnicalAnalyticEvent>(true), false);
  // Sending is still off: frames alone must not push the three queued events out.
  Frame(2);
  EXPECT_TRUE(AnalyticsLines().empty());

  // The gate: the back-end SDK, the start-up adapters, then sending on.
  container.Resolve<BackendSdkSystem>()->Initialize();
  container.Resolve<ISDKInitializerService>()->InitializeAdapters();
  analytics->SetSendingActive(true);
  // Switching sending on delivers the first event at once, and a frame delivers one more: 1 line
  // here, 2 after the next Frame, and the third is left for Dispose.
  EXPECT_EQ(AnalyticsLines().size(), 1u);
  Frame();
  EXPECT_EQ(AnalyticsLines().size(), 2u);

  container.Dispose();  // the third event is still in the running batch
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 3u);
  std::vector<std::string> steps;
  for (const auto& line : lines) {
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["name"], "technical");
    EXPECT_EQ(json["params"]["first_start"], true);
    steps.push_back(json["params"]["step_name"]);
  }
  // The step names check the order as well as the count: the file follows the order of the
  // SendEvent calls.
  EXPECT_EQ(steps, (std::vector<std::string>{"01_app_start", "02_init_start", "06_main_screen_shown"}));
  // One buffer flush for each of the three events, not one for the whole batch.
  EXPECT_EQ(sdks.ProductAnalytics()->CallLog().Count("SendEventsBuffer"), 3u) << "technical events are forced";
  // Dispose has already run; the system can still be resolved and still reports that it was
  // initialised.
  EXPECT_TRUE(container.Resolve<BackendSdkSystem>()->IsInitialized());
}

TEST_F(InstallersTest, NoKeyOrAppIdReachesALogLineOrACallRecordOnTheWholeRoad) {
  // Being both a regular test event and an attribution event, it goes out through both adapters
  // and so leaves two lines in the file.
  class Purchase : public TestEvent, public IAttributionEvent {
   public:
    Purchase() : TestEvent("purchase", /*forced=*/true) {}
    std::string AttributionEventName() const override { return "purchase"; }
    std::map<std::string, std::string> AttributionParameters() const override { return {{"revenue", "1.99"}}; }
  };
  const std::vector<std::string> secrets{"pa-3f9c1d-secret", "dev-8b2e77-secret", "id4711-secret"};
  platform::LogCapture logs;
  // Logs is set here, unlike in the default settings, and the capture is already running, so lines
  // written during installation are searched too.
  InstallAll({.ApiKey = secrets[0], .Logs = true}, {secrets[1], secrets[2]});
  auto analytics = container.Resolve<IAnalyticsService>();
  // Queued before the SDKs start, while level_start is sent after sending is on, so both the
  // delayed and the direct path are searched.
  analytics->SendEvent(std::make_shared<Purchase>(), false);
  container.Resolve<BackendSdkSystem>()->Initialize();
  container.Resolve<ISDKInitializerService>()->InitializeAdapters();
  analytics->SetSendingActive(true);
  analytics->SendEvent(std::make_shared<TestEvent>("level_start"), false);
  Frame(3);
  container.Dispose();

  // Asserted before the searches, because looking for a secret in empty output would succeed
  // without proving anything. The check for Info texts below does the same for the log.
  ASSERT_EQ(AnalyticsLines().size(), 3u) << "both SDKs ran: the purchase to each, then level_start";
  ASSERT_FALSE(logs.Texts(platform::LogLevel::Info).empty());
  for (const auto& secret : secrets) {
    EXPECT_FALSE(logs.Contains(secret)) << secret;
    // The list holds pointers because an initializer list of the logs themselves would copy them.
    for (const auto* calls : {&sdks.ProductAnalytics()->CallLog(), &sdks.Attribution()->CallLog()}) {
      for (const auto& call : calls->Calls()) EXPECT_EQ(call.arguments.find(secret), std::string::npos) << call.name;
    }
    for (const auto& line : AnalyticsLines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace game::testing
