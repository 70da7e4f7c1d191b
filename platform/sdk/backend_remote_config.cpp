/*
 * Simulates remote configuration by copying values through three maps: server, fetched and active.
 * Fetching fills the second from the first, activation fills the third from the second, and
 * GetValue reads only the third. The maps sit in a shared state that a running fetch also holds,
 * so the fetch can outlive the object that began it.
 */
#include "platform/sdk/backend_remote_config.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/async/delay.h"
#include "platform/async/wait_until.h"
#include "platform/sdk/main_thread.h"

namespace platform::sdk {

namespace {

async::Task<void> Fetch(std::shared_ptr<BackendRemoteConfig::State> state) {
  // A copy, so switches changed during the wait do not affect this fetch. If both cancel and fail
  // are set, cancel wins.
  const BackendRemoteConfigScript script = state->script;
  state->lastFetchStatus = FetchStatus::Pending;
  if (script.never) {
    // Pending for ever; the runtime frees the frame when it goes.
    co_await async::WaitUntil([] { return false; });
  }
  co_await async::Delay(script.fetchLatencySeconds, async::TimeKind::Realtime);
  if (script.cancel) {
    state->lastFetchStatus = FetchStatus::Failure;
    throw OperationCanceledException();
  }
  if (script.fail) {
    state->lastFetchStatus = FetchStatus::Failure;
    throw std::runtime_error("Fetch failed (simulated)");
  }
  // Read after the delay, so server values set during the wait are included.
  state->fetched = state->server;
  state->lastFetchStatus = FetchStatus::Success;
}

}  // namespace

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
  }
  return "Failure";
}

BackendRemoteConfig::BackendRemoteConfig() : _state(std::make_shared<State>()) {}

// Not a coroutine itself, so the throws switch raises from the call rather than through the task.
// Such a call is still counted. The cache expiration argument is ignored.
async::Task<void> BackendRemoteConfig::FetchAsync(double) {
  ++_state->fetches;
  if (_state->script.throws) throw std::runtime_error("Fetch threw (simulated)");
  return Fetch(_state);
}

async::Task<void> BackendRemoteConfig::ActivateAsync() {
  // Replaces the whole map, so keys missing from the fetched values disappear; before any fetch or
  // push it is empty.
  _state->active = _state->fetched;
  return async::Task<void>::Completed();
}

std::optional<std::string> BackendRemoteConfig::GetValue(const std::string& key) const {
  const auto found = _state->active.find(key);
  if (found == _state->active.end()) return std::nullopt;
  return found->second;
}

void BackendRemoteConfig::PushUpdate(RemoteValues values) {
  _state->server = values;
  // Only fetched, not active: GetValue returns the old text until ActivateAsync is called.
  _state->fetched = std::move(values);
  std::weak_ptr<bool> alive = _alive;
  PostToMainThread([this, alive] {
    // The posted call holds a raw this; the weak token expires with the object and stops the event
    // from being raised on a dead one.
    if (alive.lock()) OnConfigUpdated.Raise(std::nullopt);
  });
}

RemoteValues LoadRemoteConfigServer(const std::string& path) {
  RemoteValues values;
  if (!std::filesystem::exists(path)) return values;
  std::ifstream in(path);
  try {
    const auto document = nlohmann::json::parse(in);
    for (const auto& [key, value] : document.at("values").items()) {
      // Strings are stored without their JSON quotes, other values as JSON text: "blue" becomes
      // blue, and true becomes the text true.
      values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  return values;
}

}  // namespace platform::sdk
