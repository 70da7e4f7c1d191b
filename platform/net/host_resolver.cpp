/*
 * Asks getaddrinfo for a host's IPv4 addresses and keeps only the first answer; a failed call
 * returns the library's error text instead.
 */
#include "platform/net/host_resolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform::net {

HostLookup SystemHostResolver::Resolve(const std::string& host) const {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Naming one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* answers = nullptr;
  const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &answers);
  if (status != 0) return {std::nullopt, ::gai_strerror(status)};
  HostLookup lookup{std::nullopt, "no IPv4 address"};
  if (answers != nullptr && answers->ai_addr != nullptr && answers->ai_family == AF_INET) {
    const auto* address = reinterpret_cast<const sockaddr_in*>(answers->ai_addr);
    lookup = {Ipv4Address{ntohl(address->sin_addr.s_addr)}, ""};
  }
  ::freeaddrinfo(answers);
  return lookup;
}

}  // namespace platform::net
