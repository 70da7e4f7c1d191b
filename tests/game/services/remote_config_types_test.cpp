// A typed setting reads its version from JSON, and the lookup the callers use names the missing type.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/remote_config/remote_config_extensions.h"
#include "platform/app/log.h"

namespace game::testing {
namespace {

struct SampleConfig final : BaseRemoteConfig {
  static constexpr const char* kTypeName = "SampleConfig";
};

class EmptyService final : public IRemoteConfigService {
 public:
  using IRemoteConfigService::TryGetConfig;
  std::shared_ptr<const BaseRemoteConfig> TryGetConfig(const RemoteConfigType&, const ExceptionsCallback& onExceptions) override {
    onExceptions({std::make_exception_ptr(std::runtime_error("no value"))});
    return nullptr;
  }
};

TEST(RemoteConfigTypesTest, VersionIsReadWhenPresentAndAMissingConfigNamesItsType) {
  SampleConfig config;
  config.ReadJson(nlohmann::json::parse(R"({"Version": 7})"));
  EXPECT_EQ(config.Version, 7u);
  config.ReadJson(nlohmann::json::parse("{}"));
  EXPECT_EQ(config.Version, 0u);
  EXPECT_EQ(RemoteConfigType::Of<SampleConfig>().name, "SampleConfig");
  EXPECT_NE(std::dynamic_pointer_cast<SampleConfig>(RemoteConfigType::Of<SampleConfig>().make()), nullptr);

  platform::LogCapture logs;
  EmptyService service;
  try {
    GetConfigOrException<SampleConfig>(service);
    FAIL() << "a missing config throws";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Config is missing: SampleConfig");
  }
  EXPECT_TRUE(logs.Contains("[CorvaneRemoteConfig] [EXCEPTION] \nmessage: no value"));
}

}  // namespace
}  // namespace game::testing
