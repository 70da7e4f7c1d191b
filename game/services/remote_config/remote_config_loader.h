#pragma once
// RemoteConfigLoader: starts the adapters (each until it succeeds, one attempt after the other) and
// loads a value through the started ones.
//
//   loader->InitAdapters([](std::vector<AdapterInitInfo> infos) { ... }, delayMs);   // ignored while one runs
//   auto config = loader->TryLoadConfig(type, "group", onExceptions);                 // null while starting
//
// An attempt waits `delayMs` of real time, then awaits each adapter not yet started in order; an
// adapter's error becomes a Failure info with the error. The callback runs on the main thread; a
// disposed loader's pending attempt ends without calling back. Loads never wait: an adapter load that
// has not completed at once is cancelled and counts as no answer (its reason goes to onExceptions).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/remote_config/i_remote_config_adapter.h"
#include "game/services/remote_config/i_remote_config_service.h"

namespace game {

class RemoteConfigLoader final : public std::enable_shared_from_this<RemoteConfigLoader> {
 public:
  using InitCallback = std::function<void(std::vector<AdapterInitInfo>)>;

  RemoteConfigLoader(std::vector<std::shared_ptr<IRemoteConfigAdapter>> adapters, RemoteConfigSettings settings);
  ~RemoteConfigLoader();

  void InitAdapters(InitCallback callback, int32_t delayMs);
  std::shared_ptr<BaseRemoteConfig> TryLoadConfig(const RemoteConfigType& type, const std::string& key,
                                                  const IRemoteConfigService::ExceptionsCallback& onExceptions);
  size_t AdapterCount() const { return _adapters.size(); }
  size_t StartedCount() const { return _successInitAdapters.size(); }
  bool IsInitStarted() const { return _initStarted; }
  void Dispose();

 private:
  platform::async::Task<void> AsyncInitAdapters(InitCallback callback, int32_t delayMs,
                                                platform::async::CancellationToken token);
  std::vector<std::shared_ptr<IRemoteConfigAdapter>> StartedAdapters() const;
  std::shared_ptr<BaseRemoteConfig> LoadParallel(const RemoteConfigType& type, const std::string& key,
                                                 const IRemoteConfigAdapter::ErrorSink& sink);
  std::shared_ptr<BaseRemoteConfig> LoadSequential(const RemoteConfigType& type, const std::string& key,
                                                   const IRemoteConfigAdapter::ErrorSink& sink);

  std::vector<std::shared_ptr<IRemoteConfigAdapter>> _adapters;
  std::vector<std::shared_ptr<IRemoteConfigAdapter>> _successInitAdapters;
  std::optional<platform::async::CancellationTokenSource> _cancelToken;
  RemoteConfigSettings _remoteConfigSettings;
  bool _initStarted = false;
};

}  // namespace game
