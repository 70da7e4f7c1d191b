#pragma once
// ABTestsGroupConfig: the A/B group the server puts the player in, under the remote key "group".
//
//   {"Name": "B", "Version": 2}
#include <string>

#include "game/services/remote_config/base_remote_config.h"

namespace game {

struct ConfigAlias {
  static constexpr const char* GROUP = "group";
};

class ABTestsGroupConfig final : public BaseRemoteConfig {
 public:
  static constexpr const char* kTypeName = "ABTestsGroupConfig";

  // "Name" is required: a group without a name is no group. Throws nlohmann::json::exception otherwise.
  void ReadJson(const nlohmann::json& json) override;

  std::string Name;
};

}  // namespace game
