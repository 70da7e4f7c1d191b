/*
 * Starts remote configuration and holds back work that depends on it. Initialize readies the
 * service and hands it a weak callback; once every adapter has started, that callback preloads the
 * types of the defaults and then runs the queued actions. The alias is set first because a load
 * looks it up at the time it runs.
 */
#include "game/services/remote_config/remote_config_initializer.h"

#include "game/core/class_extensions.h"
#include "game/services/ab_tests/ab_tests_group_config.h"
#include "game/services/remote_config/log_remote_config.h"
#include "platform/base/bind_weak.h"

namespace game {

RemoteConfigInitializer::RemoteConfigInitializer(std::vector<std::shared_ptr<IDefaultConfig>> defaultConfigs,
                                                 std::shared_ptr<RemoteConfigService> configService)
    : _defaultConfigs(std::move(defaultConfigs)), _configService(ClassExtensions::ThrowIfNull(configService)) {
  // Checks the member, as the parameter has already been moved from.
  for (const auto& config : _defaultConfigs) ClassExtensions::ThrowIfNull(config);
}

void RemoteConfigInitializer::Initialize() {
  _configService->SetConfigAlias(RemoteConfigType::Of<ABTestsGroupConfig>(), ConfigAlias::GROUP);
  for (const auto& defaultConfig : _defaultConfigs) _configService->AddDefaultConfig(*defaultConfig);
  // Subscribed before InitAdapters, so the infos of the first attempt are not missed.
  _initInfo = _configService->OnInitInfo.Subscribe(&LogRemoteConfig::LogInitInfo);
  _configService->InitAdapters(platform::BindWeak(this, &RemoteConfigInitializer::OnInitCallback));
}

void RemoteConfigInitializer::Dispose() { _configService->OnInitInfo.Unsubscribe(_initInfo); }

void RemoteConfigInitializer::InvokeAfterInitialization(std::function<void()> action) {
  if (!action) return;
  // The service sets this flag only after OnInitCallback returns, so an action queued by a running
  // one lands in the queue, where the loop there picks it up.
  if (_configService->IsInitialized()) {
    action();
    return;
  }
  _onInitAction.push_back(std::move(action));
}

void RemoteConfigInitializer::OnInitCallback(RemoteConfigService& service) {
  for (const auto& defaultConfig : _defaultConfigs) {
    service.PreloadConfig(defaultConfig->Type(), &LogRemoteConfig::LogExceptions);
  }
  // Moved out before running: an action may queue another, which then runs in a later round here.
  while (!_onInitAction.empty()) {
    auto actions = std::move(_onInitAction);
    _onInitAction.clear();
    for (auto& action : actions) {
      // Caught per action: an exception leaving the loop would drop the rest of the batch, already
      // moved out of the queue.
      try {
        action();
      } catch (...) {
        LogRemoteConfig::LogExceptions({std::current_exception()});
      }
    }
  }
}

}  // namespace game
