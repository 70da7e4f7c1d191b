#include "game/services/remote_config/backend/backend_config_loader.h"

#include <stdexcept>

#include "game/core/class_extensions.h"
#include "platform/async/wait_until.h"
#include "platform/sdk/backend_sdk.h"

namespace game {

using platform::async::Task;

BackendConfigLoader::BackendConfigLoader(std::shared_ptr<platform::sdk::BackendSdk> sdk)
    : _sdk(ClassExtensions::ThrowIfNull(sdk)) {}

Task<AdapterInitState> BackendConfigLoader::LoadConfig(platform::async::CancellationToken token) {
  auto sdk = _sdk;
  Task<void> fetch = sdk->RemoteConfig().FetchAsync(0.0);
  // Polled rather than awaited, so a cancelled token ends the wait even when the fetch never does.
  auto finished = [&fetch] { return fetch.IsCompleted(); };
  try {
    co_await platform::async::WaitUntil(finished, token);
  } catch (const platform::OperationCanceledException&) {
    throw std::runtime_error("Load uncompleted: Status 'Canceled'");
  }
  if (fetch.IsCanceled()) throw std::runtime_error("Load uncompleted: Status 'Canceled'");
  co_await fetch;  // rethrows a faulted fetch
  co_return co_await FetchComplete();
}

Task<AdapterInitState> BackendConfigLoader::FetchComplete() {
  auto sdk = _sdk;
  if (sdk->RemoteConfig().LastFetchStatus() != platform::sdk::FetchStatus::Success) co_return AdapterInitState::Failure;
  co_await sdk->RemoteConfig().ActivateAsync();
  co_return AdapterInitState::Success;
}

void BackendConfigLoader::OnConfigUpdated(const std::optional<std::string>& error) {
  if (error) return;
  _sdk->RemoteConfig().ActivateAsync().Forget();
}

}  // namespace game
