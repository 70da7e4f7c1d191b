#pragma once
// IReachability: whether the device has a network it could reach anything through, as a phone's
// "internet reachability" answers it. It says nothing about whether a server answers.
//
//   InterfaceReachability reachability;         // reads the interfaces at most once per second
//   if (reachability.IsReachable()) { ... }
//
// InterfaceReachability counts an interface that is up, running and not loopback, with an address.
// It reads the interface list (getifaddrs) at most once per second of real time and answers from
// that reading in between, so asking every frame costs nothing. Both the reader and the real time
// are injectable. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace platform::net {

class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual bool IsReachable() = 0;
};

struct InterfaceFacts {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

class InterfaceReachability final : public IReachability {
 public:
  static constexpr double kReadIntervalSeconds = 1.0;
  using Reader = std::function<std::vector<InterfaceFacts>()>;

  // Without arguments: the system's interfaces and platform::app::Time::RealtimeSinceStartup().
  explicit InterfaceReachability(Reader reader = {}, std::function<double()> realtime = {});

  bool IsReachable() override;

  static std::vector<InterfaceFacts> ReadSystemInterfaces();
  static bool AnyReachable(const std::vector<InterfaceFacts>& interfaces);

 private:
  Reader _reader;
  std::function<double()> _realtime;
  bool _hasReading = false;
  double _readAt = 0.0;
  bool _reachable = false;
};

}  // namespace platform::net
