#pragma once
// GetConfigOrException: the lookup the game's callers use. Load errors are logged; without a value
// and a default it throws std::runtime_error("Config is missing: " + the type's name).
#include <memory>
#include <stdexcept>
#include <string>

#include "game/services/remote_config/i_remote_config_service.h"
#include "game/services/remote_config/log_remote_config.h"

namespace game {

template <typename T>
std::shared_ptr<const T> GetConfigOrException(IRemoteConfigService& service) {
  std::shared_ptr<const T> config;
  if (!service.TryGetConfig(config, &LogRemoteConfig::LogExceptions)) {
    throw std::runtime_error(std::string("Config is missing: ") + T::kTypeName);
  }
  return config;
}

}  // namespace game
