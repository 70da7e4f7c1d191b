#pragma once
// NTPDateTimeService: the trusted clock. It asks the time servers of network.json in order over UDP
// (sockets polled once per frame, each wait raced against its time-out of scaled game time) and,
// once one has answered, answers that server's time plus the real time elapsed since the request.
// Until then, and for the whole of an offline run, it answers the device's UTC clock.
//
//   ntp->Initialize();                    // starts the loop: every host in order, then a 60 s pause
//   ntp->UtcNow();                        // the device clock until the first accepted answer
//   ntp->Request([] { ... });             // runs once synchronised (at once when it already is)
//
// Logs (engine log, common level): "Exception : {message}" for a socket, look-up or answer failure
// ("Exception : invalid NTP answer (stratum 0)"), "<b>Time out {host}</b>" for a receive time-out.
// A send time-out closes silently.
//
// The loop works on shared state of its own, so a look-up finishing on a worker after Dispose never
// touches the service; Dispose (and the destructor) cancel the loop. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/device/network_profile.h"
#include "game/services/ntp/i_ntp_service.h"
#include "game/services/ntp/network_settings.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"
#include "platform/net/host_resolver.h"

namespace game {

class NTPDateTimeService final : public INTPService, public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using DeviceClock = std::function<DateTime()>;
  using Inject = platform::di::Deps<NetworkSettings, NetworkProfile, platform::net::IHostResolver>;

  NTPDateTimeService(std::shared_ptr<NetworkSettings> settings, std::shared_ptr<NetworkProfile> profile,
                     std::shared_ptr<platform::net::IHostResolver> resolver);
  ~NTPDateTimeService() override;

  void Initialize() override;
  void Dispose() override;

  bool IsDateSynchronized() const override;
  double UtcNowSeconds() const override;
  DateTime UtcNow() const override;
  void Request(std::function<void()> callback) override;

  // Tests: the device clock answered before synchronisation.
  void SetDeviceClock(DeviceClock clock);

  struct SyncState;

 private:
  std::shared_ptr<SyncState> _state;
  std::shared_ptr<NetworkProfile> _profile;
  bool _isRequested = false;
  std::optional<platform::async::CancellationTokenSource> _cancellationToken;
};

}  // namespace game
