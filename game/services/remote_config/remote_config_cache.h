#pragma once
// RemoteConfigCache: one configuration object per type. Caching stores under the object's own run-time
// type and replaces an earlier one; a lookup finds the entry under the type asked for.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/services/remote_config/base_remote_config.h"
#include "platform/base/exceptions.h"

namespace game {

class RemoteConfigCache {
 public:
  void Cache(const std::shared_ptr<const BaseRemoteConfig>& config) {
    if (!config) throw platform::ArgumentNullException("config");
    _configs[std::type_index(typeid(*config))] = config;
  }
  const std::shared_ptr<const BaseRemoteConfig>* Find(std::type_index type) const {
    const auto found = _configs.find(type);
    return found == _configs.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<const BaseRemoteConfig>> _configs;
};

}  // namespace game
