/*
 * Answers typed lookups from its caches and drives the loader until every adapter has started.
 * InitAdapters begins the first attempt, and InitCallback either asks for another or finishes the
 * start-up. A load that succeeds fills the loaded cache, which later lookups read before trying
 * the adapters again.
 */
#include "game/services/remote_config/remote_config_service.h"

#include "game/core/class_extensions.h"
#include "game/services/remote_config/log_remote_config.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

// The settings member is declared before the loader and so is initialised first, which lets the
// loader take it here. Null settings become default ones.
RemoteConfigService::RemoteConfigService(std::vector<std::shared_ptr<IRemoteConfigAdapter>> adapters,
                                         std::shared_ptr<RemoteConfigSettings> settings)
    : _remoteConfigSettings(settings ? *settings : RemoteConfigSettings{}),
      _remoteConfigLoader(std::make_shared<RemoteConfigLoader>(std::move(adapters), _remoteConfigSettings)) {}

RemoteConfigService::~RemoteConfigService() { Dispose(); }

RemoteConfigService& RemoteConfigService::SetConfigAlias(const RemoteConfigType& type, std::string alias) {
  _remoteConfigNames[type.id] = std::move(alias);
  return *this;
}

RemoteConfigService& RemoteConfigService::AddDefaultConfig(const IDefaultConfig& defaultConfig) {
  auto config = defaultConfig.Config();
  // A priority default goes into both caches, but lookups find the priority entry first. A null
  // config throws in Cache before anything is stored.
  if (defaultConfig.IsPriority()) _priorityConfigCache.Cache(config);
  _defaultConfigCache.Cache(config);
  return *this;
}

void RemoteConfigService::InitAdapters(OnInitCallback callback) {
  if (_isInitialized) {
    if (callback) callback(*this);
    return;
  }
  if (_initStarted) throw platform::InvalidOperationException("Init process has already started");
  _initStarted = true;
  _onInitCallback = std::move(callback);
  _remoteConfigLoader->InitAdapters(platform::BindWeak(this, &RemoteConfigService::InitCallback), 0);
}

void RemoteConfigService::InitCallback(std::vector<AdapterInitInfo> infos) {
  OnInitInfo.Raise(infos);
  // With two of three adapters started, 2 < 3 asks for another attempt, which skips those two.
  // There is no limit on attempts, so one adapter that keeps failing holds back the callback.
  if (_remoteConfigLoader->StartedCount() < _remoteConfigLoader->AdapterCount()) {
    _remoteConfigLoader->InitAdapters(platform::BindWeak(this, &RemoteConfigService::InitCallback),
                                      _remoteConfigSettings.AdaptersInitInterval);
    return;
  }
  auto callback = std::move(_onInitCallback);
  _onInitCallback = nullptr;
  if (callback) {
    try {
      callback(*this);
    } catch (...) {
      LogRemoteConfig::LogExceptions({std::current_exception()});
    }
  }
  // Set after the callback, so inside it IsInitialized is still false and a nested InitAdapters
  // throws.
  _initStarted = false;
  _isInitialized = true;
}

std::string RemoteConfigService::ConfigName(const RemoteConfigType& type) const {
  const auto found = _remoteConfigNames.find(type.id);
  return found == _remoteConfigNames.end() ? type.name : found->second;
}

std::shared_ptr<const BaseRemoteConfig> RemoteConfigService::TryGetConfig(const RemoteConfigType& type,
                                                                          const ExceptionsCallback& onExceptions) {
  if (const auto* priority = _priorityConfigCache.Find(type.id)) return *priority;
  if (const auto* loaded = _loadedConfigCache.Find(type.id)) return *loaded;
  if (auto config = TryLoadConfig(type, onExceptions)) return config;
  if (const auto* fallback = _defaultConfigCache.Find(type.id)) return *fallback;
  return nullptr;
}

// Skips the loaded cache on purpose of a fresh load: a new value replaces the cached one, and a
// failed load leaves it in place. False means nothing was loaded, even if a default exists.
bool RemoteConfigService::PreloadConfig(const RemoteConfigType& type, const ExceptionsCallback& onExceptions) {
  if (_priorityConfigCache.Find(type.id)) return true;
  return TryLoadConfig(type, onExceptions) != nullptr;
}

std::shared_ptr<const BaseRemoteConfig> RemoteConfigService::TryLoadConfig(const RemoteConfigType& type,
                                                                           const ExceptionsCallback& onExceptions) {
  std::shared_ptr<const BaseRemoteConfig> config = _remoteConfigLoader->TryLoadConfig(type, ConfigName(type), onExceptions);
  // An adapter that answered another type is no answer for this one.
  if (!config || std::type_index(typeid(*config)) != type.id) return nullptr;
  // Cache files under the run-time type, which the check above has made equal to type.id, so the
  // next lookup finds it.
  _loadedConfigCache.Cache(config);
  return config;
}

// Only the loader stops; cached values can still be looked up.
void RemoteConfigService::Dispose() { _remoteConfigLoader->Dispose(); }

}  // namespace game
