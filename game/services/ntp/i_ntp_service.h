#pragma once
// INTPService: the trusted UTC clock of the timers that must not be cheated by setting the device's
// clock (life refill, infinite lives, sale timers, the rate-us pause, the close record).
//
//   auto now = ntpService->UtcNow();                  // network time once synchronised, else the device
//   int32_t stamp = Timestamp::GetTimestamp(now);      // the form the close record stores
//   ntpService->Request([] { ... });                   // runs once the clock is synchronised
//
// Readers never wait for synchronisation: before it, UtcNow answers the device's UTC clock.
// Main thread only.
#include <functional>

#include "game/core/time/date_time.h"

namespace game {

class INTPService {
 public:
  virtual ~INTPService() = default;

  virtual bool IsDateSynchronized() const = 0;
  // Whole Unix seconds of UtcNow.
  virtual double UtcNowSeconds() const = 0;
  virtual DateTime UtcNow() const = 0;
  // At once when synchronised; otherwise when synchronisation succeeds. An empty callback is allowed.
  virtual void Request(std::function<void()> callback) = 0;
};

}  // namespace game
