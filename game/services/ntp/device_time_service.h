#pragma once
// DeviceTimeService: a trusted clock that never synchronises and answers the device's (or an injected)
// UTC clock, as NTPDateTimeService does before a time server replies. The game binds
// NTPDateTimeService; this one serves tests that set the time by hand.
//
// Implemented:
//   [x] UtcNow / UtcNowSeconds from the device clock (or an injected source)
//   [x] IsDateSynchronized, always false
//   [x] Request: callbacks are kept for a synchronisation that never comes, so none runs
//
//   auto ntp = std::make_shared<DeviceTimeService>();                          // the device clock
//   double t = 1.7e9;
//   auto manual = std::make_shared<DeviceTimeService>([&] {                     // tests: a manual time
//     return DateTime::FromSeconds(t, DateTimeKind::Utc);
//   });
//
// The injected source is called on every read and must outlive the service. Main thread only.
#include <functional>
#include <vector>

#include "game/services/ntp/i_ntp_service.h"

namespace game {

class DeviceTimeService final : public INTPService {
 public:
  using UtcSource = std::function<DateTime()>;

  DeviceTimeService();
  explicit DeviceTimeService(UtcSource utcNow);

  bool IsDateSynchronized() const override { return false; }
  double UtcNowSeconds() const override;
  DateTime UtcNow() const override;
  void Request(std::function<void()> callback) override;

 private:
  UtcSource _utcNow;
  std::vector<std::function<void()>> _requests;
};

}  // namespace game
