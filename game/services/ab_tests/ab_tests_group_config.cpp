/*
 * Reads the base class's fields first, then Name, where at() throws if the key is missing.
 */
#include "game/services/ab_tests/ab_tests_group_config.h"

#include <nlohmann/json.hpp>

namespace game {

void ABTestsGroupConfig::ReadJson(const nlohmann::json& json) {
  BaseRemoteConfig::ReadJson(json);
  Name = json.at("Name").get<std::string>();
}

}  // namespace game
