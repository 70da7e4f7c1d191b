#pragma once
// NetworkStatusProvider: whether the internet answers, by one HTTP HEAD request to the root page of a
// well-known public site (network.json "httpCheck"), polled once per frame on the main thread.
//
//   InternetConnectionStatus status = co_await provider->CheckConnection();
//
// A final status 200-299 is Connected; any other status, a time-out or an error is NotConnected. It
// logs "Network check: {status}" and never throws. Offline it opens nothing and answers NotConnected
// on the next frame. Dispose (and the destructor) remove a running request; its await then ends
// cancelled. Main thread only.
#include <memory>
#include <optional>

#include "game/services/ntp/network_settings.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game {

enum class InternetConnectionStatus { Unknown = 0, Connected = 1, NotConnected = 2 };

const char* InternetConnectionStatusName(InternetConnectionStatus status);

class INetworkStatusProvider {
 public:
  virtual ~INetworkStatusProvider() = default;
  // The last result; Unknown until the first check ends.
  virtual InternetConnectionStatus ConnectionStatus() const = 0;
  virtual platform::async::Task<InternetConnectionStatus> CheckConnection() = 0;
};

class NetworkStatusProvider final : public INetworkStatusProvider {
 public:
  NetworkStatusProvider(HttpCheckSettings settings, bool offline);
  ~NetworkStatusProvider() override;

  InternetConnectionStatus ConnectionStatus() const override { return *_status; }
  platform::async::Task<InternetConnectionStatus> CheckConnection() override;
  void Dispose();

 private:
  HttpCheckSettings _settings;
  bool _offline;
  std::shared_ptr<InternetConnectionStatus> _status = std::make_shared<InternetConnectionStatus>();
  std::optional<platform::async::CancellationTokenSource> _cancel{std::in_place};
};

}  // namespace game
