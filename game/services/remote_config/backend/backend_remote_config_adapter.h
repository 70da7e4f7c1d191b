#pragma once
// BackendRemoteConfigAdapter: remote values from the back-end SDK's remote configuration. Starting is
// a fetch and activation; a load reads the active text under the key as JSON into a new object of the
// asked type, with RawData the text. It completes at once.
//
// Load errors (no value, empty or malformed text, a text that reads as null) go to the error sink and
// the answer is null. Dispose unsubscribes from the SDK's update notice.
#include <memory>

#include "game/services/remote_config/backend/backend_config_loader.h"
#include "game/services/remote_config/i_remote_config_adapter.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/sdk/backend_sdk.h"

namespace game {

class BackendRemoteConfigAdapter final : public IRemoteConfigAdapter, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<platform::sdk::BackendSdk>;
  explicit BackendRemoteConfigAdapter(std::shared_ptr<platform::sdk::BackendSdk> sdk);
  ~BackendRemoteConfigAdapter() override;

  std::string AdapterType() const override { return "BackendRemoteConfigAdapter"; }
  platform::async::Task<AdapterInitState> AsyncInit(platform::async::CancellationToken token) override;
  platform::async::Task<std::shared_ptr<BaseRemoteConfig>> AsyncLoadConfig(
      const RemoteConfigType& type, const std::string& configName, ErrorSink onError,
      platform::async::CancellationToken token) override;
  void Dispose() override;

 private:
  std::shared_ptr<platform::sdk::BackendSdk> _sdk;
  BackendConfigLoader _loader;
  platform::Connection _updated;
  bool _subscribed = false;
};

}  // namespace game
