#pragma once
// ABTestsGroupDefaultConfig: the shipped A/B group, from content/settings/ab_tests_group.json
// ({"IsPriority": false, "Config": {"Name": "A"}}). Not a priority by default: the server's group wins.
#include <memory>

#include "game/services/ab_tests/ab_tests_group_config.h"
#include "game/services/remote_config/i_default_config.h"
#include "platform/json/object_reader.h"

namespace game {

class ABTestsGroupDefaultConfig final : public IDefaultConfig {
 public:
  static constexpr const char* kContentKey = "settings/ab_tests_group";

  ABTestsGroupDefaultConfig();
  ABTestsGroupDefaultConfig(bool isPriority, std::string groupName);

  bool IsPriority() const override { return _isPriority; }
  const RemoteConfigType& Type() const override { return RemoteConfigType::Of<ABTestsGroupConfig>(); }
  std::shared_ptr<const BaseRemoteConfig> Config() const override { return _config; }
  const ABTestsGroupConfig& GroupConfig() const { return *_config; }

  // An empty group name fails the file.
  static ABTestsGroupDefaultConfig Read(platform::json::ObjectReader& reader);

 private:
  bool _isPriority = false;
  std::shared_ptr<ABTestsGroupConfig> _config;
};

}  // namespace game
