#pragma once
// DefaultsRemoteConfigService: the remote configuration answered from the shipped defaults alone,
// for a run without the server's values. Each type's first bound default (binding order) is made
// once, cached and shared with every caller; a type without a default answers null.
//
//   auto config = GetConfigOrException<ADSInterstitialConfig>(*defaults);   // the shipped rules
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/services/remote_config/i_default_config.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "platform/di/deps.h"

namespace game {

class DefaultsRemoteConfigService final : public IRemoteConfigService {
 public:
  using Inject = platform::di::Deps<platform::di::All<IDefaultConfig>>;
  explicit DefaultsRemoteConfigService(std::vector<std::shared_ptr<IDefaultConfig>> defaults);

  using IRemoteConfigService::TryGetConfig;
  std::shared_ptr<const BaseRemoteConfig> TryGetConfig(const RemoteConfigType& type,
                                                       const ExceptionsCallback& onExceptions) override;

 private:
  std::vector<std::shared_ptr<IDefaultConfig>> _defaults;
  std::unordered_map<std::type_index, std::shared_ptr<const BaseRemoteConfig>> _cache;
};

}  // namespace game
