#pragma once
// RemoteConfigType: what the remote configuration needs to know of a setting's type without knowing
// the type: its identity, its simple name (the default remote key) and how to make an empty one to
// read a remote value into.
//
//   const RemoteConfigType& type = RemoteConfigType::Of<ADSInterstitialConfig>();
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "game/services/remote_config/base_remote_config.h"

namespace game {

struct RemoteConfigType {
  std::type_index id;
  std::string name;
  std::function<std::shared_ptr<BaseRemoteConfig>()> make;

  template <typename T>
  static const RemoteConfigType& Of() {
    static const RemoteConfigType type{typeid(T), T::kTypeName, [] { return std::make_shared<T>(); }};
    return type;
  }
};

}  // namespace game
