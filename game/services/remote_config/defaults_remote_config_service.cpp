#include "game/services/remote_config/defaults_remote_config_service.h"

namespace game {

DefaultsRemoteConfigService::DefaultsRemoteConfigService(std::vector<std::shared_ptr<IDefaultConfig>> defaults)
    : _defaults(std::move(defaults)) {}

std::shared_ptr<const BaseRemoteConfig> DefaultsRemoteConfigService::TryGetConfig(
    const RemoteConfigType& type, const ExceptionsCallback& onExceptions) {
  // Nothing is loaded, so no lookup meets an error.
  if (onExceptions) onExceptions({});
  if (const auto cached = _cache.find(type.id); cached != _cache.end()) return cached->second;
  for (const auto& fallback : _defaults) {
    if (!fallback || fallback->Type().id != type.id) continue;
    auto config = fallback->Config();
    if (config) _cache.emplace(type.id, config);
    return config;
  }
  return nullptr;
}

}  // namespace game
