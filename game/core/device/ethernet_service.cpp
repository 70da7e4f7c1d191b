/*
 * Decides whether the game counts as connected by combining the device's reachability with one
 * completed probe. StartMonitoring launches a routine that starts a probe and then, once a frame,
 * polls it, restarts it when it is overdue and publishes the result through SetIsConnected.
 * Subscribers hear only about changes of that result. StopMonitoring ends the routine by
 * cancelling its token, and after Dispose monitoring cannot be started again.
 */
#include "game/core/device/ethernet_service.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/async/frame.h"
#include "platform/base/format.h"

namespace game {

namespace {
double Realtime() { return platform::app::Time::RealtimeSinceStartup(); }
}  // namespace

EthernetService::EthernetService(std::shared_ptr<EthernetMonitoringSettings> settings,
                                 std::shared_ptr<AsyncManager> asyncManager, std::shared_ptr<NetworkProfile> profile,
                                 std::shared_ptr<platform::net::IPingFactory> pings,
                                 std::shared_ptr<platform::net::IReachability> reachability)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _asyncManager(ClassExtensions::ThrowIfNull(asyncManager)),
      _profile(ClassExtensions::ThrowIfNull(profile)),
      _pings(ClassExtensions::ThrowIfNull(pings)),
      _reachability(ClassExtensions::ThrowIfNull(reachability)),
      _address(platform::net::Ipv4Address::Parse(_settings->PingAddress)) {}

EthernetService::~EthernetService() { StopMonitoring(); }

void EthernetService::Initialize() {
  if (_settings->IsMonitoringOnStart) StartMonitoring();
}

void EthernetService::Dispose() {
  _disposed = true;
  StopMonitoring();
  DestroyPing();
}

platform::Connection EthernetService::SubscribeConnectionChanged(std::function<void()> handler) {
  return _onConnectionChanged.Subscribe(std::move(handler));
}

void EthernetService::UnsubscribeConnectionChanged(platform::Connection& connection) {
  _onConnectionChanged.Unsubscribe(connection);
}

void EthernetService::StartMonitoring() {
  if (_disposed) throw platform::InvalidOperationException("EthernetService.StartMonitoring after Dispose");
  if (_profile->offline) {
    if (!_offlineLogged) platform::Log::Info(std::string(kTag) + " Offline profile: no probe runs; not connected");
    _offlineLogged = true;
    return;
  }
  // Ends an earlier routine first, so two loops never poll and replace the same probe.
  StopMonitoring();
  _monitorSource = platform::async::CancellationTokenSource::CreateLinked({_asyncManager->Token()});
  _monitor = MonitorRoutine(_monitorSource.Token());
}

void EthernetService::StopMonitoring() {
  // Cancelling resumes the suspended routine inside this call and ends it there, while `this` is
  // still whole.
  if (!_monitorSource.IsDisposed()) {
    _monitorSource.Cancel();
    _monitorSource.Dispose();
  }
  _monitor = {};
}

platform::async::Task<void> EthernetService::MonitorRoutine(platform::async::CancellationToken token) {
  DestroyPing();
  StartPing();
  co_await platform::async::NextFrame(token);
  while (true) {
    UpdatePing();
    const bool reachable = _reachability->IsReachable();
    // The state counts as checked once the answer is known: no network, a completed probe, or no
    // address to probe. A probe still pending on a reachable network leaves it unset. It is set
    // before SetIsConnected so that handlers raised there already see it.
    if (!reachable || _pingCompleted || !_address) _checked = true;
    // _pingCompleted stays true until the next StartPing, so after one success reachability alone
    // moves the result.
    SetIsConnected(reachable && _pingCompleted);
    co_await platform::async::NextFrame(token);
  }
}

void EthernetService::StartPing() {
  _pingCompleted = false;
  if (!_address) {
    if (!_addressRefusalLogged) {
      platform::Log::Warning(platform::Format("{0} PingAddress '{1}' is not an IPv4 address; no probe runs, not connected",
                                              kTag, _settings->PingAddress));
    }
    _addressRefusalLogged = true;
    return;
  }
  // Dividing by 1000.0 keeps fractions of a second: 4000 ms gives 4.0 and 1500 ms gives 1.5.
  const platform::net::PingTarget target{*_address, static_cast<uint16_t>(_settings->PingPort),
                                         _settings->PingTimeoutMs / 1000.0};
  ping = _pings->StartPing(target);
  _pingStartedAt = Realtime();
}

void EthernetService::DestroyPing() {
  if (ping) ping->Destroy();
  ping.reset();
}

void EthernetService::UpdatePing() {
  if (_pingCompleted || !_address) return;
  if (ping && ping->Poll() == platform::net::PingStatus::Completed) {
    _pingCompleted = true;
    return;
  }
  // The retry time counts from the probe's start, not from its failure: with the defaults, a probe
  // that times out after 4 s is replaced at 15 s.
  if (Realtime() - _pingStartedAt >= _settings->PingRetryMs / 1000.0) {
    DestroyPing();
    StartPing();
  }
}

void EthernetService::SetIsConnected(bool value) {
  if (isConnected == value) return;
  platform::Log::Info(platform::Format("{0} Connection changed: {1}", kTag, value ? "True" : "False"));
  // Stored before the event is raised, so a handler that reads the state gets the new value.
  isConnected = value;
  _onConnectionChanged.Raise();
}

}  // namespace game
