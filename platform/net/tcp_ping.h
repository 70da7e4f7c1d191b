#pragma once
// TcpPing: the reachability probe as a TCP handshake with (address, port), made without a shell and
// without a raw socket. Unprivileged ICMP is not available everywhere; a completed handshake with
// the DNS port of a public resolver shows the same reachability.
//
//   TcpPingFactory pings;                                     // real time from the engine's clock
//   auto ping = pings.StartPing({*Ipv4Address::Parse("9.9.9.9"), 53, 4.0});
//   ping->Poll();                                             // once per frame
//
// Implemented: non-blocking IPv4 connect, polled with poll(0 ms); completion on a finished
// handshake; failure on refusal, an unreachable network, any socket error or the time-out. The
// socket closes as soon as the probe completes or fails, so a finished probe holds no descriptor.
// No data is ever sent.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/ping.h"

namespace platform::net {

class TcpPing final : public IPing {
 public:
  // `realtime` gives seconds of real time; the time-out is measured on it.
  TcpPing(const PingTarget& target, std::function<double()> realtime);
  ~TcpPing() override;
  TcpPing(const TcpPing&) = delete;
  TcpPing& operator=(const TcpPing&) = delete;

  PingStatus Poll() override;
  void Destroy() override;
  std::string FailureReason() const override { return _failure; }

  bool HoldsSocket() const { return _socket >= 0; }

 private:
  void Fail(std::string reason);
  void CloseSocket();

  std::function<double()> _realtime;
  double _deadline = 0.0;
  int _socket = -1;
  PingStatus _status = PingStatus::Running;
  std::string _failure;
};

class TcpPingFactory final : public IPingFactory {
 public:
  // Without a function, real time is platform::app::Time::RealtimeSinceStartup().
  explicit TcpPingFactory(std::function<double()> realtime = {});
  std::unique_ptr<IPing> StartPing(const PingTarget& target) override;

 private:
  std::function<double()> _realtime;
};

}  // namespace platform::net
