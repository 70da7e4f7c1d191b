#pragma once
// BackendRemoteConfig: the simulated back-end SDK's remote configuration. "Server" values are set by
// the host (content/sim/remote_config_server.json) or a test; a fetch copies them after a short
// real-time latency, activation makes the fetched values the active ones.
//
//   auto& rc = backend.RemoteConfig();
//   co_await rc.FetchAsync(0.0);                  // completes after Script().fetchLatencySeconds
//   if (rc.LastFetchStatus() == FetchStatus::Success) co_await rc.ActivateAsync();
//   std::optional<std::string> group = rc.GetValue("group");     // the active text or nothing
//
// Switches (Script()): fail (the fetch faults with "Fetch failed (simulated)"), cancel (it ends
// cancelled), throws (FetchAsync throws from the call), never (it never completes). PushUpdate(values)
// sets new server values as fetched ones and raises OnConfigUpdated next frame. Real time, so a time
// scale of 0 does not stop it. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/base/event.h"

namespace platform::sdk {

enum class FetchStatus { Success, Failure, Pending };

const char* FetchStatusName(FetchStatus status);

struct BackendRemoteConfigScript {
  bool fail = false;
  bool cancel = false;
  bool throws = false;
  bool never = false;
  double fetchLatencySeconds = 0.3;
};

using RemoteValues = std::map<std::string, std::string>;

class BackendRemoteConfig {
 public:
  BackendRemoteConfig();

  BackendRemoteConfigScript& Script() { return _state->script; }
  void SetServerValues(RemoteValues values) { _state->server = std::move(values); }

  bool InstanceExists() const { return true; }
  async::Task<void> FetchAsync(double cacheExpirationSeconds);
  FetchStatus LastFetchStatus() const { return _state->lastFetchStatus; }
  async::Task<void> ActivateAsync();
  std::optional<std::string> GetValue(const std::string& key) const;
  int FetchCount() const { return _state->fetches; }

  // Raised next frame after PushUpdate, with an error text or nothing.
  Event<std::optional<std::string>> OnConfigUpdated;
  void PushUpdate(RemoteValues values);

  struct State {
    BackendRemoteConfigScript script;
    RemoteValues server;
    RemoteValues fetched;
    RemoteValues active;
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    int fetches = 0;
  };

 private:
  std::shared_ptr<State> _state;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Reads {"values": {"key": "<json text>", ...}}; a missing file gives no values. A bad file throws
// std::runtime_error naming it.
RemoteValues LoadRemoteConfigServer(const std::string& path);

}  // namespace platform::sdk
