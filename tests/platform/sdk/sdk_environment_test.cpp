/*
 * Checks where SdkEnvironment gets its identifiers and random streams. Open works on a real
 * folder: it must create the identity file, reuse it on the next call and replace one it cannot
 * parse. The fixture's Environment passes the identity in directly instead, and that path must
 * leave the disk alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/sdk/sdk_environment.h"
#include "sdk_fixture.h"

namespace platform::sdk::testing {
namespace {

using SdkEnvironmentTest = SdkFixture;

// Lower-case version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
// regex_match needs the whole string to fit, so the pattern has no anchors.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

TEST_F(SdkEnvironmentTest, FirstRunWritesAnIdentityThatLaterRunsRead) {
  // The fixture creates dataFolder but not this subfolder, so Open has to create it before it can
  // write.
  const auto folder = dataFolder / "fresh";
  const auto first = SdkEnvironment::Open(folder, 1);
  EXPECT_TRUE(std::regex_match(first.DeviceId(), kUuid)) << first.DeviceId();
  EXPECT_TRUE(std::regex_match(first.InstallationId(), kUuid));
  EXPECT_NE(first.DeviceId(), first.InstallationId());

  std::ifstream in(folder / SdkEnvironment::kDeviceFileName);
  const auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["device_id"], first.DeviceId());
  EXPECT_EQ(doc["installation_id"], first.InstallationId());

  const auto second = SdkEnvironment::Open(folder, 1);
  EXPECT_EQ(second.DeviceId(), first.DeviceId());
  EXPECT_EQ(second.InstallationId(), first.InstallationId());
  EXPECT_EQ(second.RunId(), SdkEnvironment::ProcessRunId());
  EXPECT_TRUE(std::regex_match(second.RunId(), kUuid));
}

TEST_F(SdkEnvironmentTest, AnUnreadableIdentityFileIsReplacedWithAWarning) {
  {
    std::ofstream out(dataFolder / SdkEnvironment::kDeviceFileName);
    out << "{not json";
  }
  platform::LogCapture logs;
  const auto env = SdkEnvironment::Open(dataFolder, 1);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[SdkEnvironment]"));
  // A second Open that returns the same id proves the replacement reached the disk.
  EXPECT_EQ(SdkEnvironment::Open(dataFolder, 1).DeviceId(), env.DeviceId());
}

TEST_F(SdkEnvironmentTest, AnInjectedIdentityIsUsedAndNoFileIsWritten) {
  const auto env = Environment();
  EXPECT_EQ(env.DeviceId(), "device-1");
  EXPECT_EQ(env.InstallationId(), "install-1");
  EXPECT_FALSE(std::filesystem::exists(dataFolder / SdkEnvironment::kDeviceFileName));
  EXPECT_THROW(SdkEnvironment(dataFolder, {"", "x"}, 1), platform::ArgumentException);
}

TEST_F(SdkEnvironmentTest, RandomStreamsRepeatPerSeedAndDifferPerSdk) {
  auto a = Environment(5).RandomStream("ads");
  auto again = Environment(5).RandomStream("ads");
  auto other = Environment(5).RandomStream("backend");
  auto reseeded = Environment(6).RandomStream("ads");
  // Drawn once and kept, because another call to a() would advance its stream.
  const auto first = a();
  EXPECT_EQ(first, again());
  EXPECT_NE(first, other());
  EXPECT_NE(first, reseeded());
}

}  // namespace
}  // namespace platform::sdk::testing
