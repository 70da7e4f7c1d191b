#include "game/services/remote_config/backend/backend_remote_config_adapter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

using platform::async::Task;

BackendRemoteConfigAdapter::BackendRemoteConfigAdapter(std::shared_ptr<platform::sdk::BackendSdk> sdk)
    : _sdk(ClassExtensions::ThrowIfNull(sdk)), _loader(_sdk) {
  _updated = _sdk->RemoteConfig().OnConfigUpdated.Subscribe(platform::BindWeak(
      this, [](BackendRemoteConfigAdapter& adapter, const std::optional<std::string>& error) {
        adapter._loader.OnConfigUpdated(error);
      }));
  _subscribed = true;
}

BackendRemoteConfigAdapter::~BackendRemoteConfigAdapter() { Dispose(); }

Task<AdapterInitState> BackendRemoteConfigAdapter::AsyncInit(platform::async::CancellationToken token) {
  return _loader.LoadConfig(std::move(token));
}

Task<std::shared_ptr<BaseRemoteConfig>> BackendRemoteConfigAdapter::AsyncLoadConfig(
    const RemoteConfigType& type, const std::string& configName, ErrorSink onError, platform::async::CancellationToken) {
  try {
    const std::optional<std::string> text = _sdk->RemoteConfig().GetValue(configName);
    if (!text) throw std::runtime_error("No remote value for '" + configName + "'");
    if (text->empty()) throw std::runtime_error("The remote value of '" + configName + "' is empty");
    const auto json = nlohmann::json::parse(*text);
    if (json.is_null()) throw std::runtime_error("The remote value of '" + configName + "' reads as nothing");
    std::shared_ptr<BaseRemoteConfig> config = type.make();
    config->ReadJson(json);
    config->RawData = *text;
    return Task<std::shared_ptr<BaseRemoteConfig>>::FromResult(std::move(config));
  } catch (...) {
    if (onError) onError(std::current_exception());
    return Task<std::shared_ptr<BaseRemoteConfig>>::FromResult(nullptr);
  }
}

void BackendRemoteConfigAdapter::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_sdk->RemoteConfig().InstanceExists()) _sdk->RemoteConfig().OnConfigUpdated.Unsubscribe(_updated);
}

}  // namespace game
