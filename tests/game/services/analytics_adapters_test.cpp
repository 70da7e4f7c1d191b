/*
 * Tests how the product and attribution adapters turn game events into SDK reports, and how they
 * wait for the matching start-up adapter. Events sent before InitializeAdapters is called are held
 * and reported during that call; later ones go out immediately. Results are read from the SDK call
 * logs and from the JSON lines returned by AnalyticsLines. The fixture links both reporting
 * adapters to one shared initializer, so a single call releases what either of them holds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/analytics/adapters/attribution_adapter.h"
#include "game/services/analytics/adapters/product_analytics_adapter.h"
#include "game/services/analytics/i_attribution_event.h"
#include "game/services/sdk_init/attribution_sdk_initialize_adapter.h"
#include "game/services/sdk_init/product_analytics_sdk_initialize_adapter.h"
#include "game/services/sdk_init/sdk_initializer_service.h"
#include "platform/app/log.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

// Carries two names on purpose: the base event is called purchase, the attribution side
// attributed_purchase. A report therefore shows which of the two interfaces the adapter read.
class AttributionTestEvent : public TestEvent, public IAttributionEvent {
 public:
  AttributionTestEvent() : TestEvent("purchase") {}
  std::string AttributionEventName() const override { return "attributed_purchase"; }
  std::map<std::string, std::string> AttributionParameters() const override { return {{"revenue", "1.99"}}; }
};

class AnalyticsAdaptersTest : public ServicesFixture {
 protected:
  // Built from the bottom up: the start-up adapters go into the initializer, and the reporting
  // adapters receive that initializer to find their own counterpart in it. Nothing is started
  // here, so each test chooses when that happens.
  AnalyticsAdaptersTest() {
    productStartup = std::make_shared<ProductAnalyticsSDKInitializeAdapter>(
        logService, std::make_shared<ProductAnalyticsInitSettings>(), sdks.ProductAnalytics(), sdks.Environment());
    attributionStartup = std::make_shared<AttributionSDKInitializeAdapter>(
        logService, std::make_shared<AttributionInitSettings>(AttributionInitSettings{"dev", "app"}),
        sdks.Attribution(), sdks.Environment());
    initializer = std::make_shared<SDKInitializerService>(
        std::vector<std::shared_ptr<ISDKInitializeAdapter>>{productStartup, attributionStartup}, logService);
    product = std::make_shared<ProductAnalyticsAdapter>(logService, initializer);
    attribution = std::make_shared<AttributionAdapter>(logService, initializer);
  }

  std::shared_ptr<ProductAnalyticsSDKInitializeAdapter> productStartup;
  std::shared_ptr<AttributionSDKInitializeAdapter> attributionStartup;
  std::shared_ptr<SDKInitializerService> initializer;
  std::shared_ptr<ProductAnalyticsAdapter> product;
  std::shared_ptr<AttributionAdapter> attribution;
};

TEST_F(AnalyticsAdaptersTest, TheProductAdapterWaitsForItsStartupAdapterThenReportsInOrder) {
  AnalyticParameters parameters;
  parameters.Add("level_number", int32_t{1});
  product->SendEvent(std::make_shared<TestEvent>("first", false, parameters));
  product->SendEvent(std::make_shared<TestEvent>("second"));
  // Start-up has not run, so neither the output lines nor the SDK's call log may show a report
  // yet.
  EXPECT_TRUE(AnalyticsLines().empty());
  EXPECT_FALSE(sdks.ProductAnalytics()->CallLog().Contains("ReportEvent"));

  // Capturing begins after the events were sent, so the log lines compared below come from the
  // start-up call.
  platform::LogCapture logs;
  initializer->InitializeAdapters();

  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first");
  EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["level_number"], 1);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second");

  // Reported as soon as the start-up adapter is started, before it says so.
  const auto texts = logs.Texts(platform::LogLevel::Info);
  const auto report = std::find(texts.begin(), texts.end(),
                                "[AnalyticAdapters] [ProductAnalytics] ReportEvent -> name: first, params: {level_number:1,}");
  const auto started = std::find(texts.begin(), texts.end(), "[SDKIntegrator] [ProductAnalytics] Adapter initialized");
  ASSERT_NE(report, texts.end());
  ASSERT_NE(started, texts.end());
  // Both iterators point into the same vector, so the smaller one is the earlier log line. The two
  // checks above rule out the end iterator, which would make the comparison meaningless.
  EXPECT_LT(report, started);

  product->SendEvent(std::make_shared<TestEvent>("after"));
  EXPECT_EQ(AnalyticsLines().size(), 3u) << "once started, an event is reported at once";
}

TEST_F(AnalyticsAdaptersTest, AForcedEventAsksTheSdkToTransmitAfterReporting) {
  initializer->InitializeAdapters();
  product->SendEvent(std::make_shared<TestEvent>("normal"));
  EXPECT_FALSE(sdks.ProductAnalytics()->CallLog().Contains("SendEventsBuffer"));
  product->SendEvent(std::make_shared<TestEvent>("forced", true));
  const auto names = sdks.ProductAnalytics()->CallLog().Names();
  // Guards the index below: the size is unsigned, so with fewer than two names the subtraction
  // would wrap around to a huge index.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "ReportEvent");
  EXPECT_EQ(names.back(), "SendEventsBuffer");
}

TEST_F(AnalyticsAdaptersTest, TheProductAdapterIgnoresOtherEventsAndDropsWithoutItsStartupAdapter) {
  initializer->InitializeAdapters();
  // The product adapter is already started at this point, so the missing line comes from the kind
  // of event and not from waiting.
  product->SendEvent(std::make_shared<PlainEvent>());
  EXPECT_TRUE(AnalyticsLines().empty());

  // This initializer knows only the attribution start-up adapter, so the product adapter finds no
  // counterpart to wait for and its event is dropped.
  auto lonely = std::make_shared<SDKInitializerService>(
      std::vector<std::shared_ptr<ISDKInitializeAdapter>>{attributionStartup}, logService);
  ProductAnalyticsAdapter unregistered(logService, lonely);
  unregistered.SendEvent(std::make_shared<TestEvent>("dropped"));
  EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(AnalyticsAdaptersTest, TheAttributionAdapterReportsOnlyAttributionEvents) {
  // Both events are sent before start-up. Just one line comes out afterwards, because the plain
  // test event does not implement the attribution interface.
  attribution->SendEvent(std::make_shared<TestEvent>("level_start"));
  attribution->SendEvent(std::make_shared<AttributionTestEvent>());
  initializer->InitializeAdapters();

  EXPECT_FALSE(sdks.Attribution()->CallLog().Contains("SendEvent", "level_start"));
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u);
  const auto line = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(line["sdk"], "attribution");
  EXPECT_EQ(line["name"], "attributed_purchase");
  EXPECT_EQ(line["params"]["revenue"], "1.99");
}

TEST_F(AnalyticsAdaptersTest, AWaitingReportIsDroppedWhenItsAdapterIsGone) {
  product->SendEvent(std::make_shared<TestEvent>("orphan"));
  // Releases the fixture's pointer while a report is still waiting. The waiting report must not
  // keep the adapter alive, and start-up must cope with its absence by reporting nothing.
  product.reset();
  initializer->InitializeAdapters();
  EXPECT_TRUE(AnalyticsLines().empty());
}

}  // namespace
}  // namespace game::testing
