#include "game/services/remote_config/base_remote_config.h"

#include <nlohmann/json.hpp>

namespace game {

void BaseRemoteConfig::ReadJson(const nlohmann::json& json) {
  Version = json.contains("Version") ? json.at("Version").get<uint32_t>() : 0u;
}

}  // namespace game
