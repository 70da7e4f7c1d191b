/*
 * Events reported through the product analytics and attribution SDKs of one suite end up as JSON
 * lines in a shared file, which the tests read back and parse. Each SDK must be started first, by
 * Initialize or by Init and then Start; until then an event is dropped with a warning. Calls are
 * also kept in a call log per SDK, separate from the file and from the application log. The last
 * test checks the parameter text alone, without a suite.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <limits>
#include <regex>

#include "platform/app/log.h"
#include "platform/sdk/sdk_suite.h"
#include "sdk_fixture.h"

namespace platform::sdk::testing {
namespace {

using Json = nlohmann::ordered_json;

// Both SDKs come from one suite, so they share its analytics file and numbering.
class AnalyticsSdksTest : public SdkFixture {
 protected:
  AnalyticsSdksTest() : suite(Environment()) {}

  // Reads the file again on each call, so it sees events reported since the last one. An index
  // past the end fails the test and yields a null value instead of reading outside the vector.
  Json Line(size_t index) const {
    const auto lines = ReadLines(AnalyticsFile::kFileName);
    EXPECT_GT(lines.size(), index);
    return lines.size() > index ? Json::parse(lines[index]) : Json{};
  }

  SdkSuite suite;
};

TEST_F(AnalyticsSdksTest, AReportIsOneLineWithParameterKindsAndOrderKept) {
  auto& sdk = *suite.ProductAnalytics();
  sdk.Configure({.apiKey = "secret-key"});
  sdk.Initialize();
  // The values are picked to expose lossy conversions. 9007199254740993 is 2^53 + 1, which a
  // double cannot hold, so a detour through double would give ...992. 0.1f widened to double would
  // print as 0.10000000149011612.
  sdk.ReportEvent("level_start", {{"level_number", int32_t{1}},
                                  {"big", int64_t{9007199254740993}},
                                  {"progress", 0.1f},
                                  {"whole", 2.0f},
                                  {"available", true},
                                  {"level_name", std::string("level_1 \"cat\"\n")}});

  const auto lines = ReadLines(AnalyticsFile::kFileName);
  // level_name contains a line break, which must be escaped or this one event would spread over
  // two lines.
  ASSERT_EQ(lines.size(), 1u);
  // Floats in shortest form, and a whole float keeps its point so it still reads as a float.
  EXPECT_NE(lines[0].find("\"progress\":0.1,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"whole\":2.0,"), std::string::npos) << lines[0];

  const Json line = Json::parse(lines[0]);
  // Json is the ordered variant of the library, which keeps keys as they stand in the file; the
  // default one would sort them and hide a wrong order.
  std::vector<std::string> keys;
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ts", "run", "seq", "sdk", "name", "params"}));
  EXPECT_TRUE(std::regex_match(line["ts"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
  EXPECT_EQ(line["run"], "run-1");
  EXPECT_EQ(line["seq"], 1);
  EXPECT_EQ(line["sdk"], "product_analytics");
  EXPECT_EQ(line["name"], "level_start");

  const Json& params = line["params"];
  std::vector<std::string> paramKeys;
  for (const auto& [key, value] : params.items()) paramKeys.push_back(key);
  EXPECT_EQ(paramKeys, (std::vector<std::string>{"level_number", "big", "progress", "whole", "available", "level_name"}));
  EXPECT_TRUE(params["level_number"].is_number_integer());
  EXPECT_EQ(params["big"].get<int64_t>(), 9007199254740993);
  EXPECT_TRUE(params["progress"].is_number_float());
  // The text 0.1 is parsed as a double, and narrowing that to float gives back exactly 0.1f.
  EXPECT_EQ(params["progress"].get<float>(), 0.1f);
  EXPECT_TRUE(params["whole"].is_number_float());
  EXPECT_TRUE(params["available"].is_boolean());
  EXPECT_EQ(params["level_name"], "level_1 \"cat\"\n");
}

// The number counts lines in the file, not events per SDK: calls alternating between the two get
// 1, 2 and 3.
TEST_F(AnalyticsSdksTest, BothSdksShareOneFileAndOneSequence) {
  suite.ProductAnalytics()->Initialize();
  suite.Attribution()->Init("dev", "app");
  suite.Attribution()->Start();

  suite.ProductAnalytics()->ReportEvent("a", {});
  suite.Attribution()->SendEvent("b", {{"k", "v"}});
  suite.ProductAnalytics()->ReportEvent("c", {});

  EXPECT_EQ(Line(0)["seq"], 1);
  EXPECT_EQ(Line(1)["seq"], 2);
  EXPECT_EQ(Line(1)["sdk"], "attribution");
  EXPECT_EQ(Line(1)["params"]["k"], "v");
  EXPECT_EQ(Line(2)["seq"], 3);
  // An event without parameters still has "params", as an empty object rather than null or a
  // missing key.
  EXPECT_EQ(Line(2)["params"], Json::object());
}

// Early events are lost, not queued for later.
TEST_F(AnalyticsSdksTest, AReportBeforeInitializeIsDroppedWithAWarning) {
  platform::LogCapture logs;
  suite.ProductAnalytics()->ReportEvent("early", {{"x", int32_t{1}}});
  suite.Attribution()->SendEvent("early", {});

  // The dropped events must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(dataFolder / AnalyticsFile::kFileName));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[ProductAnalyticsSdk] ReportEvent 'early' before Initialize"));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[AttributionSdk] SendEvent 'early' before Start"));
}

TEST_F(AnalyticsSdksTest, KeysAreHeldButNeverLoggedOrRecorded) {
  // The capture starts before the keys are passed in, so it covers Configure and Init as well.
  platform::LogCapture logs;
  auto& product = *suite.ProductAnalytics();
  product.Configure({.apiKey = "pa-secret", .sessionTimeoutSeconds = 30});
  product.Initialize();
  product.ReportEvent("e", {});
  suite.Attribution()->Init("dev-secret", "app-secret");
  suite.Attribution()->Start();

  EXPECT_EQ(product.Config().apiKey, "pa-secret");
  EXPECT_TRUE(suite.Attribution()->HasCredentials());
  // Each key is looked for in the log output and in the call arguments of both SDKs, so a key
  // leaking through the other SDK is noticed too.
  for (const char* secret : {"pa-secret", "dev-secret", "app-secret"}) {
    EXPECT_FALSE(logs.Contains(secret)) << secret;
    for (const auto& call : product.CallLog().Calls()) EXPECT_EQ(call.arguments.find(secret), std::string::npos);
    for (const auto& call : suite.Attribution()->CallLog().Calls()) {
      EXPECT_EQ(call.arguments.find(secret), std::string::npos);
    }
  }
  // Configure is the first recorded call. Its harmless setting is written out, which shows that
  // just the key is left out and not the whole argument text.
  EXPECT_NE(product.CallLog().Calls().front().arguments.find("sessionTimeout=30"), std::string::npos);
}

// SendEventsBuffer appears in the call log but adds no line of its own, so one event still means
// one line.
TEST_F(AnalyticsSdksTest, SendEventsBufferIsRecordedAfterTheReport) {
  auto& sdk = *suite.ProductAnalytics();
  sdk.Initialize();
  sdk.ReportEvent("forced", {});
  sdk.SendEventsBuffer();
  EXPECT_EQ(sdk.CallLog().Names(), (std::vector<std::string>{"Initialize", "ReportEvent", "SendEventsBuffer"}));
  EXPECT_EQ(ReadLines(AnalyticsFile::kFileName).size(), 1u);
}

TEST(AnalyticsFileText, NonFiniteFloatsAndControlCharactersStayValidJson) {
  const auto text = AnalyticsFile::ParametersJson(
      {{"nan", std::numeric_limits<float>::quiet_NaN()}, {"tab", std::string("a\tb\x01")}, {"neg", -1.5f}});
  EXPECT_EQ(text, R"({"nan":null,"tab":"a\tb\u0001","neg":-1.5})");
  EXPECT_TRUE(Json::accept(text));
}

}  // namespace
}  // namespace platform::sdk::testing
