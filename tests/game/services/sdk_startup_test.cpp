#include <gtest/gtest.h>

#include "game/services/sdk_init/attribution_sdk_initialize_adapter.h"
#include "game/services/sdk_init/backend_sdk_system.h"
#include "game/services/sdk_init/product_analytics_sdk_initialize_adapter.h"
#include "game/services/sdk_init/sdk_initializer_service.h"
#include "game/services/sdk_init/social_sdk_manager.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

class SdkStartupTest : public ServicesFixture {
 protected:
  // Builds the adapter over the fixture's own simulated SDK, so a test can inspect what the
  // adapter did through sdks.ProductAnalytics() afterwards. Each call makes a new adapter, but
  // they share that one SDK.
  std::shared_ptr<ProductAnalyticsSDKInitializeAdapter> ProductStartup(ProductAnalyticsInitSettings settings = {}) {
    return std::make_shared<ProductAnalyticsSDKInitializeAdapter>(
        logService, std::make_shared<ProductAnalyticsInitSettings>(std::move(settings)), sdks.ProductAnalytics(),
        sdks.Environment());
  }
  std::shared_ptr<AttributionSDKInitializeAdapter> AttributionStartup() {
    return std::make_shared<AttributionSDKInitializeAdapter>(
        logService, std::make_shared<AttributionInitSettings>(AttributionInitSettings{"dev-key", "app-id"}),
        sdks.Attribution(), sdks.Environment());
  }
};

TEST_F(SdkStartupTest, InitializeAdaptersTwiceStartsEachSdkOnceInBindingOrder) {
  platform::LogCapture logs;
  SDKInitializerService service({ProductStartup({.ApiKey = "pa-key", .SessionTimeout = 25}), AttributionStartup()},
                                logService);
  EXPECT_FALSE(service.IsInitialized());
  service.InitializeAdapters();
  // The second call must reach no SDK again: the call logs below hold one start sequence each.
  service.InitializeAdapters();

  const auto& product = *sdks.ProductAnalytics();
  EXPECT_EQ(product.CallLog().Names(),
            (std::vector<std::string>{"Configure", "Initialize", "SetUserProfileId", "ResumeSession"}));
  EXPECT_EQ(product.Config().apiKey, "pa-key");
  EXPECT_EQ(product.Config().sessionTimeoutSeconds, 25);
  EXPECT_EQ(product.UserProfileId(), "device-1");
  EXPECT_EQ(sdks.Attribution()->CallLog().Names(), (std::vector<std::string>{"Init", "SetCustomerUserId", "Start"}));
  EXPECT_EQ(sdks.Attribution()->CustomerUserId(), "device-1");
  EXPECT_TRUE(service.IsInitialized());

  // The announcement is logged once per call, so two calls give 2. The 2 counted further down for
  // "Adapter initialized" has another source: one line for each of the two adapters.
  EXPECT_EQ(logs.Count("[SDKIntegrator] Initialize adapters"), 2u);
  const auto texts = logs.Texts(platform::LogLevel::Info);
  const auto productStarted = std::find(texts.begin(), texts.end(), "[SDKIntegrator] [ProductAnalytics] Adapter initialized");
  const auto attributionStarted = std::find(texts.begin(), texts.end(), "[SDKIntegrator] [Attribution] Adapter initialized");
  // Both searches run over the same texts vector, so the iterators can be compared for order. The
  // end checks come first because a missing attribution line would give end() and still pass the
  // less-than test.
  ASSERT_NE(productStarted, texts.end());
  ASSERT_NE(attributionStarted, texts.end());
  EXPECT_LT(productStarted, attributionStarted);
  EXPECT_EQ(logs.Count("Adapter initialized"), 2u);
  // The keys given to the adapters must not show up in the log.
  EXPECT_FALSE(logs.Contains("pa-key"));
  EXPECT_FALSE(logs.Contains("dev-key"));
}

TEST_F(SdkStartupTest, TryGetAdapterFindsExactlyTheRegisteredType) {
  const auto product = ProductStartup();
  SDKInitializerService service({product}, logService);
  std::shared_ptr<ProductAnalyticsSDKInitializeAdapter> found;
  // The type to look for is taken from the out parameter, which receives the very instance that
  // was registered and stays null when no adapter of that type exists.
  EXPECT_TRUE(service.TryGetAdapter(found));
  EXPECT_EQ(found, product);
  std::shared_ptr<AttributionSDKInitializeAdapter> missing;
  EXPECT_FALSE(service.TryGetAdapter(missing));
  EXPECT_EQ(missing, nullptr);
}

TEST_F(SdkStartupTest, TwoAdaptersOfOneTypeAreRefused) {
  // The constructor itself refuses bad input, so a service never exists with two adapters of one
  // type, a null adapter or no log service.
  EXPECT_THROW(SDKInitializerService({ProductStartup(), ProductStartup()}, logService), platform::ArgumentException);
  EXPECT_THROW(SDKInitializerService({nullptr}, logService), platform::ArgumentNullException);
  EXPECT_THROW(SDKInitializerService({}, nullptr), platform::ArgumentNullException);
}

TEST_F(SdkStartupTest, AStartupAdapterThatThrowsIsLoggedAndTheNextStillStarts) {
  // An adapter whose start fails. Its tag and the exception text must both turn up in the error
  // line that the service writes for it.
  class Broken : public BaseSDKInitializeAdapter {
   public:
    using BaseSDKInitializeAdapter::BaseSDKInitializeAdapter;
    std::string AdapterLogTag() const override { return "Broken"; }
    void Initialize() override { throw std::runtime_error("sdk exploded"); }
  };
  platform::LogCapture logs;
  SDKInitializerService service({std::make_shared<Broken>(logService), AttributionStartup()}, logService);
  EXPECT_NO_THROW(service.InitializeAdapters());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "[SDKIntegrator] [Broken] Initialize failed: sdk exploded"));
  EXPECT_TRUE(sdks.Attribution()->IsStarted());
  // One failed adapter is enough to keep the service uninitialized, even though the attribution
  // SDK after it did start.
  EXPECT_FALSE(service.IsInitialized());
}

TEST_F(SdkStartupTest, WaitingActionsRunInOrderWhenStartedAndLaterOnesRunAtOnce) {
  const auto adapter = ProductStartup();
  std::vector<std::string> order;
  adapter->InvokeAfterInitialization([&] { order.push_back("one"); });
  adapter->InvokeAfterInitialization([&] {
    order.push_back("two");
    // Registered while the waiting actions are being run. The expected order puts "nested" before
    // "three", so the adapter already counts as started at this point and runs the action at once
    // instead of adding it to the end of the queue.
    adapter->InvokeAfterInitialization([&] { order.push_back("nested"); });
  });
  // A throwing action is logged as an error and must not keep "three" behind it from running.
  adapter->InvokeAfterInitialization([&] { throw std::runtime_error("bad action"); });
  adapter->InvokeAfterInitialization([&] { order.push_back("three"); });
  EXPECT_TRUE(order.empty());
  platform::LogCapture logs;
  adapter->Initialize();
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "nested", "three"}));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "bad action"));
  adapter->InvokeAfterInitialization([&] { order.push_back("late"); });
  EXPECT_EQ(order.back(), "late");
}

TEST_F(SdkStartupTest, BackendDependencyCheckLogsForAvailableAndUnavailable) {
  struct Case {
    platform::sdk::DependencyStatus status;
    bool initialized;
    std::vector<std::string> infos;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {platform::sdk::DependencyStatus::Available,
       true,
       {"[BackendSdkSystem] Start resolving dependencies",
        "[BackendSdkSystem] Dependencies resolved successfully: Available",
        "[BackendSdkSystem] Instance ID: *****ll-1"},
       {}},
      {platform::sdk::DependencyStatus::UnavailableMissing,
       false,
       {"[BackendSdkSystem] Start resolving dependencies"},
       {"[BackendSdkSystem] Could not resolve all SDK dependencies: UnavailableMissing. The SDK is not safe to use."}},
      {platform::sdk::DependencyStatus::UnavailableOther,
       false,
       {"[BackendSdkSystem] Start resolving dependencies"},
       {"[BackendSdkSystem] Could not resolve all SDK dependencies: UnavailableOther. The SDK is not safe to use."}},
  };
  for (const auto& c : cases) {
    auto sdk = std::make_shared<platform::sdk::BackendSdk>("install-1");
    sdk->Script().dependencyStatus = c.status;
    BackendSdkSystem system(sdk);
    int raised = 0;
    platform::ScopedConnection connection = system.OnInitialized.Subscribe([&] { ++raised; });
    platform::LogCapture logs;
    system.Initialize();
    system.Initialize();  // ignored while the check runs
    Frame(2);
    EXPECT_EQ(logs.Texts(platform::LogLevel::Info), c.infos) << platform::sdk::DependencyStatusName(c.status);
    EXPECT_EQ(logs.Texts(platform::LogLevel::Error), c.errors);
    EXPECT_EQ(system.IsInitialized(), c.initialized);
    EXPECT_EQ(raised, c.initialized ? 1 : 0);
    EXPECT_EQ(sdk->ReportUncaughtExceptionsAsFatal(), c.initialized);
    EXPECT_EQ(sdk->CallLog().Count("CheckAndFixDependenciesAsync"), 1u);
  }
}

TEST_F(SdkStartupTest, SocialSdkManagerStartsTheSdkAndFollowsItsHideAndShowNotices) {
  platform::LogCapture logs;
  SocialSdkManager manager(sdks.Social());
  EXPECT_TRUE(logs.Contains("[SocialSdkManager] SocialSdk SDK Start Initialization."));
  // The constructor only begins the start. The SDK's answer arrives with the next frame, and
  // ActivateApp follows it.
  Frame();
  EXPECT_TRUE(logs.Contains("[SocialSdkManager] SocialSdk SDK Initialized."));
  EXPECT_TRUE(sdks.Social()->CallLog().Contains("ActivateApp"));

  // The argument tells whether the game is shown: false stops time at scale 0, true brings it back
  // to 1. Each notice takes a frame to arrive.
  sdks.Social()->HideGame(false);
  Frame();
  EXPECT_EQ(platform::app::Time::TimeScale(), 0.0f);
  sdks.Social()->HideGame(true);
  Frame();
  EXPECT_EQ(platform::app::Time::TimeScale(), 1.0f);

  logs.Clear();
  // A second manager meets an SDK that is already running, so it logs and activates the app inside
  // its constructor, with no frame in between. That makes the second ActivateApp call.
  SocialSdkManager again(sdks.Social());
  EXPECT_TRUE(logs.Contains("[SocialSdkManager] SocialSdk SDK Already Initialized."));
  EXPECT_EQ(sdks.Social()->CallLog().Count("ActivateApp"), 2u);
}

TEST_F(SdkStartupTest, SocialSdkManagerWarnsWhenTheSdkFailsToStart) {
  // Has to be set before the manager is built, since the constructor starts the SDK.
  sdks.Social()->Script().failInit = true;
  platform::LogCapture logs;
  SocialSdkManager manager(sdks.Social());
  Frame();
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[SocialSdkManager] Failed to Initialize the SocialSdk SDK."));
  EXPECT_FALSE(sdks.Social()->CallLog().Contains("ActivateApp"));
}

}  // namespace
}  // namespace game::testing
