#pragma once
// BackendConfigLoader: fetches the back-end SDK's remote values (always from the server) and activates
// them; a real-time update from the SDK is activated too.
//
//   AdapterInitState state = co_await loader.LoadConfig(token);   // Success once fetched and activated
//
// A fetch that ends cancelled, or a token cancelled while waiting, throws std::runtime_error
// "Load uncompleted: Status 'Canceled'"; a faulted fetch rethrows its error; a fetch that completed
// with a failed status answers Failure.
#include <memory>
#include <optional>
#include <string>

#include "game/services/remote_config/i_remote_config_adapter.h"
#include "platform/sdk/backend_sdk.h"

namespace game {

class BackendConfigLoader {
 public:
  explicit BackendConfigLoader(std::shared_ptr<platform::sdk::BackendSdk> sdk);

  platform::async::Task<AdapterInitState> LoadConfig(platform::async::CancellationToken token);
  void OnConfigUpdated(const std::optional<std::string>& error);

 private:
  platform::async::Task<AdapterInitState> FetchComplete();

  std::shared_ptr<platform::sdk::BackendSdk> _sdk;
};

}  // namespace game
