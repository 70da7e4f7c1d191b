#pragma once
// IDefaultConfig: a setting's shipped default. Each subsystem that owns a remote setting binds one
// (the A/B group, the interstitial pacing); the remote configuration adds them at start-up in their
// binding order and preloads their types once it has started.
//
//   container.BindInterfacesTo<ADSInterstitialDefaultConfig, IDefaultConfig>().AsSingle();
#include <memory>

#include "game/services/remote_config/base_remote_config.h"
#include "game/services/remote_config/remote_config_type.h"

namespace game {

class IDefaultConfig {
 public:
  virtual ~IDefaultConfig() = default;
  // A priority default wins over the remote value.
  virtual bool IsPriority() const = 0;
  virtual const RemoteConfigType& Type() const = 0;
  virtual std::shared_ptr<const BaseRemoteConfig> Config() const = 0;
};

}  // namespace game
