/*
 * Decides whether some network interface looks usable and remembers the verdict for a while.
 * IsReachable asks the clock first and calls the reader only when the remembered answer is too
 * old; AnyReachable then reduces the list to one bool. The static functions keep no state, so the
 * cache is just the three members that IsReachable updates together.
 */
#include "platform/net/reachability.h"

#include <algorithm>
#include <ifaddrs.h>
#include <map>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/app/time.h"

namespace platform::net {

InterfaceReachability::InterfaceReachability(Reader reader, std::function<double()> realtime)
    : _reader(std::move(reader)), _realtime(std::move(realtime)) {
  if (!_reader) _reader = &InterfaceReachability::ReadSystemInterfaces;
  if (!_realtime) _realtime = [] { return platform::app::Time::RealtimeSinceStartup(); };
}

bool InterfaceReachability::IsReachable() {
  const double now = _realtime();
  // The last test catches a clock that went backwards, which would otherwise hold the old answer
  // until it caught up. After a reading at 10.0, a call at 10.9 reuses it, while calls at 11.0 or
  // 9.5 read again.
  if (!_hasReading || now - _readAt >= kReadIntervalSeconds || now < _readAt) {
    _reachable = AnyReachable(_reader());
    _readAt = now;
    _hasReading = true;
  }
  return _reachable;
}

std::vector<InterfaceFacts> InterfaceReachability::ReadSystemInterfaces() {
  ifaddrs* list = nullptr;
  // A failed read gives an empty list, which AnyReachable answers with false.
  if (::getifaddrs(&list) != 0) return {};
  // getifaddrs lists an interface once per address (and once for its link layer), so the facts
  // of one name are merged.
  std::map<std::string, InterfaceFacts> byName;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_name == nullptr) continue;
    InterfaceFacts& facts = byName[entry->ifa_name];
    facts.name = entry->ifa_name;
    facts.up = facts.up || (entry->ifa_flags & IFF_UP) != 0;
    facts.running = facts.running || (entry->ifa_flags & IFF_RUNNING) != 0;
    facts.loopback = facts.loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // An entry may carry no address at all, so the pointer is tested before the family.
    if (entry->ifa_addr != nullptr &&
        (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6)) {
      facts.hasAddress = true;
    }
  }
  ::freeifaddrs(list);
  std::vector<InterfaceFacts> interfaces;
  for (auto& [name, facts] : byName) interfaces.push_back(std::move(facts));
  return interfaces;
}

bool InterfaceReachability::AnyReachable(const std::vector<InterfaceFacts>& interfaces) {
  return std::any_of(interfaces.begin(), interfaces.end(), [](const InterfaceFacts& facts) {
    return facts.up && facts.running && !facts.loopback && facts.hasAddress;
  });
}

}  // namespace platform::net
