#pragma once
// IRemoteConfigService: typed lookups of the settings the server may override. A lookup answers the
// priority default, else the loaded remote value, else loads it now, else the shipped default.
//
//   std::shared_ptr<const ADSInterstitialConfig> config;
//   if (remoteConfigs->TryGetConfig(config, LogRemoteConfig::LogExceptions)) ...
//   auto config = GetConfigOrException<ADSInterstitialConfig>(*remoteConfigs);   // remote_config_extensions.h
//
// Main thread only.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "game/services/remote_config/remote_config_type.h"

namespace game {

class IRemoteConfigService {
 public:
  // Every error met by one lookup's load, also when there was none.
  using ExceptionsCallback = std::function<void(const std::vector<std::exception_ptr>&)>;

  virtual ~IRemoteConfigService() = default;

  template <typename T>
  bool TryGetConfig(std::shared_ptr<const T>& config, const ExceptionsCallback& onExceptions) {
    config = std::dynamic_pointer_cast<const T>(TryGetConfig(RemoteConfigType::Of<T>(), onExceptions));
    return config != nullptr;
  }

  // The untyped lookup; null when no value and no default exists.
  virtual std::shared_ptr<const BaseRemoteConfig> TryGetConfig(const RemoteConfigType& type,
                                                               const ExceptionsCallback& onExceptions) = 0;
};

}  // namespace game
