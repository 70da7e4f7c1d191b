#pragma once
// IHostResolver: a host name to its first IPv4 address. The look-up blocks, so callers run it on a
// worker; an IPv4 literal needs no look-up (Ipv4Address::Parse).
//
//   HostLookup found = SystemHostResolver().Resolve("pool.example");   // getaddrinfo, AF_INET, SOCK_DGRAM
//   if (found.address) ...; else Log(found.error);                     // gai_strerror text
//
// Resolve may be called from any thread. Tests inject their own resolver and never look up a public name.
#include <optional>
#include <string>

#include "platform/net/ipv4_address.h"

namespace platform::net {

struct HostLookup {
  std::optional<Ipv4Address> address;
  std::string error;  // empty when found
};

class IHostResolver {
 public:
  virtual ~IHostResolver() = default;
  virtual HostLookup Resolve(const std::string& host) const = 0;
};

class SystemHostResolver final : public IHostResolver {
 public:
  HostLookup Resolve(const std::string& host) const override;
};

}  // namespace platform::net
