#pragma once
// IPing and IPingFactory: a reachability probe that is polled once per frame and never waits.
//
//   std::unique_ptr<IPing> ping = factory.StartPing({address, 53, 4.0});
//   ...every frame:
//   if (ping->Poll() == PingStatus::Completed) { ... }       // Running until it completes or fails
//   ping->Destroy();                                         // closes it now; also done by the destructor
//
// Rules:
// - StartPing starts the probe before it returns and never blocks. Poll() looks without waiting.
// - Once Completed or Failed a probe stays so; Destroy() makes a running probe Failed.
// - The time-out counts real time from StartPing; a probe past it reads as Failed at its next Poll.
// - Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/ipv4_address.h"

namespace platform::net {

enum class PingStatus {
  Running,    // no answer yet
  Completed,  // the target answered
  Failed,     // refused, unreachable, timed out or destroyed
};

const char* PingStatusName(PingStatus status);

struct PingTarget {
  Ipv4Address address;
  uint16_t port = 53;
  double timeoutSeconds = 4.0;
};

class IPing {
 public:
  virtual ~IPing() = default;
  virtual PingStatus Poll() = 0;
  virtual void Destroy() = 0;
  // Why a failed probe failed ("Connection refused", "timed out"); empty otherwise.
  virtual std::string FailureReason() const = 0;
};

class IPingFactory {
 public:
  virtual ~IPingFactory() = default;
  virtual std::unique_ptr<IPing> StartPing(const PingTarget& target) = 0;
};

}  // namespace platform::net
