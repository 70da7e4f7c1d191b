#include "game/services/ntp/ntp_date_time_service.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/core/class_extensions.h"
#include "game/services/ntp/ntp_packet.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/delay.h"
#include "platform/async/frame.h"
#include "platform/async/worker.h"
#include "platform/net/udp_socket.h"

namespace game {

using platform::async::CancellationToken;
using platform::async::Task;
using platform::net::SocketResult;

struct NTPDateTimeService::SyncState {
  std::shared_ptr<NetworkSettings> settings;
  std::shared_ptr<platform::net::IHostResolver> resolver;
  DeviceClock deviceClock = &DateTime::NowUtc;
  bool isDateSynchronized = false;
  DateTime ntpDateUtc;
  double responseReceivedTime = 0.0;
  std::vector<uint8_t> receivedNtpData;
  std::vector<std::function<void()>> requests;
};

namespace {

using State = NTPDateTimeService::SyncState;

void LogException(const std::string& message) { platform::Log::Info("Exception : " + message); }

void HandleData(const std::shared_ptr<State>& state) {
  const uint64_t ms = NtpPacket::TransmitMilliseconds(state->receivedNtpData);
  const auto sinceUnix = std::chrono::milliseconds(static_cast<int64_t>(ms) -
                                                   static_cast<int64_t>(NtpPacket::kUnixEpochSeconds) * 1000);
  state->ntpDateUtc = DateTime{DateTime::Clock(std::chrono::duration_cast<std::chrono::microseconds>(sinceUnix)),
                               DateTimeKind::Utc};
  state->isDateSynchronized = true;
  // The set is kept: nothing asks again once synchronised, and Request then runs callbacks at once.
  const auto requests = state->requests;
  for (const auto& callback : requests) {
    if (callback) callback();
  }
}

// Polls `step` once per frame until it is no longer WouldBlock or `timeoutSeconds` of scaled game
// time have passed, counted frame by frame (a time scale of 0 stops the count).
template <typename Step>
Task<SocketResult> PollWithTimeout(Step step, double timeoutSeconds, CancellationToken token) {
  double waited = 0.0;
  while (true) {
    const SocketResult result = step();
    if (result != SocketResult::WouldBlock) co_return result;
    if (waited >= timeoutSeconds) co_return SocketResult::WouldBlock;
    co_await platform::async::NextFrame(token);
    waited += platform::app::Time::DeltaTime();
  }
}

Task<bool> TrySyncTime(std::shared_ptr<State> state, std::string host, CancellationToken token) {
  state->isDateSynchronized = false;
  state->responseReceivedTime = platform::app::Time::RealtimeSinceStartup();
  auto socket = std::make_shared<platform::net::UdpSocket>();
  if (!socket->IsOpen()) {
    LogException(socket->Error());
    co_return false;
  }

  std::optional<platform::net::Ipv4Address> address = platform::net::Ipv4Address::Parse(host);
  if (!address) {
    auto resolver = state->resolver;
    auto lookup = [resolver, host] { return resolver->Resolve(host); };
    platform::net::HostLookup found = co_await platform::async::RunOnWorker(lookup);
    token.ThrowIfCancellationRequested();
    if (!found.address) {
      LogException(found.error);
      co_return false;
    }
    address = found.address;
  }
  if (!socket->Connect(*address, static_cast<uint16_t>(state->settings->ntp.port))) {
    LogException(socket->Error());
    co_return false;
  }

  const double timeout = state->settings->ntp.timeoutMs / 1000.0;
  const std::vector<uint8_t> request = NtpPacket::Request();
  auto send = [socket, &request] { return socket->TrySend(request); };
  const SocketResult sent = co_await PollWithTimeout(send, timeout, token);
  if (sent == SocketResult::WouldBlock) co_return false;
  if (sent == SocketResult::Failed) {
    LogException(socket->Error());
    co_return false;
  }

  std::vector<uint8_t> answer;
  auto receive = [socket, &answer] { return socket->TryReceive(answer, NtpPacket::kSize + 1); };
  const SocketResult received = co_await PollWithTimeout(receive, timeout, token);
  socket->Close();
  if (received == SocketResult::WouldBlock) {
    platform::Log::Info("<b>Time out " + host + "</b>");
    co_return false;
  }
  if (received == SocketResult::Failed) {
    LogException(socket->Error());
    co_return false;
  }
  // One byte more than a packet is read so that a long answer shows as one.
  if (auto reason = NtpPacket::Reject(answer)) {
    LogException("invalid NTP answer (" + *reason + ")");
    co_return false;
  }
  state->receivedNtpData = std::move(answer);
  HandleData(state);
  co_return true;
}

Task<void> RequestTimeFromServers(std::shared_ptr<State> state, CancellationToken token) {
  state->isDateSynchronized = false;
  const std::vector<std::string> hosts = state->settings->ntp.hosts;
  for (const auto& host : hosts) {
    if (token.IsCancellationRequested()) co_return;
    if (co_await TrySyncTime(state, host, token)) co_return;
  }
}

Task<void> TrySyncUntilSuccess(std::shared_ptr<State> state, CancellationToken token) {
  while (!token.IsCancellationRequested() && !state->isDateSynchronized) {
    co_await RequestTimeFromServers(state, token);
    co_await platform::async::Delay(state->settings->ntp.retryIntervalMs / 1000.0, platform::async::TimeKind::Scaled,
                                    token);
  }
}

}  // namespace

NTPDateTimeService::NTPDateTimeService(std::shared_ptr<NetworkSettings> settings,
                                       std::shared_ptr<NetworkProfile> profile,
                                       std::shared_ptr<platform::net::IHostResolver> resolver)
    : _state(std::make_shared<SyncState>()), _profile(ClassExtensions::ThrowIfNull(profile)) {
  _state->settings = ClassExtensions::ThrowIfNull(settings);
  _state->resolver = ClassExtensions::ThrowIfNull(resolver);
}

NTPDateTimeService::~NTPDateTimeService() { Dispose(); }

void NTPDateTimeService::Initialize() { Request({}); }

void NTPDateTimeService::Dispose() {
  if (!_cancellationToken) return;
  _cancellationToken->Cancel();
  _cancellationToken->Dispose();
  _cancellationToken.reset();
}

bool NTPDateTimeService::IsDateSynchronized() const { return _state->isDateSynchronized; }

double NTPDateTimeService::UtcNowSeconds() const { return std::floor(UtcNow().SecondsSinceEpoch()); }

DateTime NTPDateTimeService::UtcNow() const {
  if (!_state->isDateSynchronized) {
    DateTime now = _state->deviceClock();
    now.kind = DateTimeKind::Utc;
    return now;
  }
  const float elapsed =
      static_cast<float>(platform::app::Time::RealtimeSinceStartup()) - static_cast<float>(_state->responseReceivedTime);
  return _state->ntpDateUtc + std::chrono::microseconds(std::llround(static_cast<double>(elapsed) * 1e6));
}

void NTPDateTimeService::Request(std::function<void()> callback) {
  if (_state->isDateSynchronized) {
    if (callback) callback();
    return;
  }
  _state->requests.push_back(std::move(callback));
  // Offline the loop never starts, so no socket is ever opened and the device clock stays.
  if (_isRequested || _profile->offline || _state->settings->offline) return;
  _isRequested = true;
  _cancellationToken.emplace();
  TrySyncUntilSuccess(_state, _cancellationToken->Token()).Forget();
}

void NTPDateTimeService::SetDeviceClock(DeviceClock clock) { _state->deviceClock = ClassExtensions::ThrowIfNull(clock); }

}  // namespace game
