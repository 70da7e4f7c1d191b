#pragma once
// EthernetService: the internet monitor. Its routine runs on the frame loop, hosted by the
// AsyncManager, from the initialise step until the process quits.
//
//   First frame: destroy a previous probe, start a probe to (PingAddress, PingPort), wait a frame.
//   Every later frame: poll the probe; IsConnected = the device is reachable && a probe has
//   completed; wait a frame.
//
// Retry: while no probe has completed, a new one replaces the last every PingRetryMs of real time,
// so a game that starts offline learns when the network comes back. Once one has completed, no
// probe runs again and the status follows the device's reachability alone.
//
// A change of IsConnected logs "[InternetStatusService] Connection changed: True|False", stores
// the value, then raises OnConnectionChanged. Offline (NetworkProfile) no probe ever starts and
// IsConnected stays false. A PingAddress that is not an IPv4 literal is logged once; no probe
// starts and IsConnected stays false.
//
// Lifetime: Dispose (or the destructor) cancels the routine and destroys the probe; the routine
// touches the service only between its awaits, which the cancellation ends, so it never outlives
// the service. StartMonitoring while monitoring replaces the routine (and its probe) with a new one.
#include <memory>
#include <optional>

#include "game/core/device/ethernet_monitoring_settings.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/core/device/network_profile.h"
#include "game/core/scenes/async_manager.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/container.h"
#include "platform/net/ipv4_address.h"
#include "platform/net/ping.h"
#include "platform/net/reachability.h"

namespace game {

class EthernetService final : public IEthernetService,
                              public platform::di::IInitializable,
                              public platform::di::IDisposable {
 public:
  static constexpr const char* kTag = "[InternetStatusService]";

  using Inject = platform::di::Deps<EthernetMonitoringSettings, AsyncManager, NetworkProfile,
                                    platform::net::IPingFactory, platform::net::IReachability>;
  EthernetService(std::shared_ptr<EthernetMonitoringSettings> settings, std::shared_ptr<AsyncManager> asyncManager,
                  std::shared_ptr<NetworkProfile> profile, std::shared_ptr<platform::net::IPingFactory> pings,
                  std::shared_ptr<platform::net::IReachability> reachability);
  ~EthernetService() override;
  EthernetService(const EthernetService&) = delete;
  EthernetService& operator=(const EthernetService&) = delete;

  void Initialize() override;
  void Dispose() override;

  bool IsConnected() const override { return isConnected; }
  // Offline the answer is known from the start; otherwise once the device reported unreachable or a
  // probe completed.
  bool IsConnectionChecked() const override { return _profile->offline || _checked; }
  [[nodiscard]] platform::Connection SubscribeConnectionChanged(std::function<void()> handler) override;
  void UnsubscribeConnectionChanged(platform::Connection& connection) override;
  void StartMonitoring() override;

  bool IsMonitoring() const { return _monitor.IsValid() && !_monitor.IsCompleted(); }
  bool HasCompletedPing() const { return _pingCompleted; }

 private:
  platform::async::Task<void> MonitorRoutine(platform::async::CancellationToken token);
  void StopMonitoring();
  void StartPing();
  void DestroyPing();
  void UpdatePing();
  void SetIsConnected(bool value);

  std::shared_ptr<EthernetMonitoringSettings> _settings;
  std::shared_ptr<AsyncManager> _asyncManager;
  std::shared_ptr<NetworkProfile> _profile;
  std::shared_ptr<platform::net::IPingFactory> _pings;
  std::shared_ptr<platform::net::IReachability> _reachability;
  std::optional<platform::net::Ipv4Address> _address;

  bool isConnected = false;
  platform::Event<> _onConnectionChanged;

  std::unique_ptr<platform::net::IPing> ping;
  bool _pingCompleted = false;
  bool _checked = false;
  double _pingStartedAt = 0.0;
  bool _addressRefusalLogged = false;
  bool _offlineLogged = false;

  platform::async::CancellationTokenSource _monitorSource;
  platform::async::Task<void> _monitor;
  bool _disposed = false;
};

}  // namespace game
