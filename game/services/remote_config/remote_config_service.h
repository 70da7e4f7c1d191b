#pragma once
// RemoteConfigService: typed lookups from three caches (priority defaults, loaded remote values,
// defaults), loading what is missing through the started adapters, and the adapters' start-up with
// its retry.
//
//   service->SetConfigAlias(RemoteConfigType::Of<ABTestsGroupConfig>(), "group");
//   service->AddDefaultConfig(defaultConfig);                  // priority ones win over the server
//   service->InitAdapters([](RemoteConfigService& s) { ... });  // once every adapter has started
//   auto config = GetConfigOrException<ABTestsGroupConfig>(*service);
//
// Start-up: an attempt over the adapters not yet started, then one every AdaptersInitInterval ms of
// real time until all have, each attempt's infos raised through OnInitInfo. Then the callback runs
// (an error from it is logged, never lost), the service is initialised, and InitAdapters from then on
// runs its callback at once. InitAdapters while a start-up runs throws InvalidOperationException
// ("Init process has already started").
//
// A lookup loads only when neither the priority nor the loaded cache holds the type; a failed load is
// not remembered (the next lookup loads again); a loaded value stays for the run. Loads never wait:
// during a start-up attempt they answer at once from the caches. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/services/remote_config/i_default_config.h"
#include "game/services/remote_config/i_remote_config_adapter.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "game/services/remote_config/remote_config_cache.h"
#include "game/services/remote_config/remote_config_loader.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class RemoteConfigService final : public IRemoteConfigService,
                                  public platform::di::IDisposable,
                                  public platform::Trackable {
 public:
  using OnInitCallback = std::function<void(RemoteConfigService&)>;
  using Inject = platform::di::Deps<platform::di::All<IRemoteConfigAdapter>, RemoteConfigSettings>;

  RemoteConfigService(std::vector<std::shared_ptr<IRemoteConfigAdapter>> adapters,
                      std::shared_ptr<RemoteConfigSettings> settings);
  ~RemoteConfigService() override;

  RemoteConfigService& SetConfigAlias(const RemoteConfigType& type, std::string alias);
  RemoteConfigService& AddDefaultConfig(const IDefaultConfig& defaultConfig);
  void InitAdapters(OnInitCallback callback);
  bool IsInitialized() const { return _isInitialized; }

  using IRemoteConfigService::TryGetConfig;
  std::shared_ptr<const BaseRemoteConfig> TryGetConfig(const RemoteConfigType& type,
                                                       const ExceptionsCallback& onExceptions) override;
  bool PreloadConfig(const RemoteConfigType& type, const ExceptionsCallback& onExceptions);
  // The remote key: the alias when one is set, else the type's simple name.
  std::string ConfigName(const RemoteConfigType& type) const;

  void Dispose() override;

  platform::Event<const std::vector<AdapterInitInfo>&> OnInitInfo;

 private:
  void InitCallback(std::vector<AdapterInitInfo> infos);
  std::shared_ptr<const BaseRemoteConfig> TryLoadConfig(const RemoteConfigType& type,
                                                        const ExceptionsCallback& onExceptions);

  std::unordered_map<std::type_index, std::string> _remoteConfigNames;
  RemoteConfigCache _loadedConfigCache;
  RemoteConfigCache _defaultConfigCache;
  RemoteConfigCache _priorityConfigCache;
  RemoteConfigSettings _remoteConfigSettings;
  std::shared_ptr<RemoteConfigLoader> _remoteConfigLoader;
  OnInitCallback _onInitCallback;
  bool _initStarted = false;
  bool _isInitialized = false;
};

}  // namespace game
