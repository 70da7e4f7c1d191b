/*
 * Tests whether the internet can be reached and remembers the last answer. CheckConnection starts
 * the Check coroutine with copies of the settings, the shared status cell and a cancellation
 * token. Dispose cancels through that token and leaves the provider answering NotConnected.
 */
#include "game/services/consent/network_status_provider.h"

#include <string>

#include "platform/app/log.h"
#include "platform/async/frame.h"
#include "platform/net/http_head_check.h"

namespace game {

using platform::async::CancellationToken;
using platform::async::Task;

const char* InternetConnectionStatusName(InternetConnectionStatus status) {
  switch (status) {
    case InternetConnectionStatus::Unknown: return "Unknown";
    case InternetConnectionStatus::Connected: return "Connected";
    case InternetConnectionStatus::NotConnected: return "NotConnected";
  }
  return "Unknown";
}

namespace {

// Parameters are taken by value because the coroutine can outlive the provider; the shared status
// keeps the final write valid.
Task<InternetConnectionStatus> Check(HttpCheckSettings settings, bool offline,
                                     std::shared_ptr<InternetConnectionStatus> status, CancellationToken token) {
  InternetConnectionStatus result = InternetConnectionStatus::NotConnected;
  if (offline) {
    // Waiting one frame keeps the offline check asynchronous, like the real one.
    co_await platform::async::NextFrame(token);
  } else {
    // Owned by this frame: a cancelled await destroys it, which removes the transfer.
    auto check = std::make_unique<platform::net::HttpHeadCheck>(
        platform::net::HttpHeadRequest{settings.url, settings.timeoutMs, settings.maxRedirects});
    while (check->Poll() == platform::net::HttpCheckState::Running) co_await platform::async::NextFrame(token);
    const long code = check->StatusCode();
    // Both conditions are needed: a finished request with 204 is Connected, while a finished 404
    // or a request that ended in another state is not.
    if (check->Poll() == platform::net::HttpCheckState::Finished && code >= 200 && code <= 299) {
      result = InternetConnectionStatus::Connected;
    }
  }
  *status = result;
  platform::Log::Info(std::string("Network check: ") + InternetConnectionStatusName(result));
  co_return result;
}

}  // namespace

NetworkStatusProvider::NetworkStatusProvider(HttpCheckSettings settings, bool offline)
    : _settings(std::move(settings)), _offline(offline) {}

NetworkStatusProvider::~NetworkStatusProvider() { Dispose(); }

Task<InternetConnectionStatus> NetworkStatusProvider::CheckConnection() {
  // After Dispose the answer is immediate, and the stored status keeps its last value.
  if (!_cancel) return Task<InternetConnectionStatus>::FromResult(InternetConnectionStatus::NotConnected);
  return Check(_settings, _offline, _status, _cancel->Token());
}

void NetworkStatusProvider::Dispose() {
  // Makes a second call harmless, as when the destructor follows an explicit Dispose.
  if (!_cancel) return;
  _cancel->Cancel();
  _cancel->Dispose();
  _cancel.reset();
}

}  // namespace game
