#include "platform/net/ipv4_address.h"

#include <arpa/inet.h>

namespace platform::net {

std::optional<Ipv4Address> Ipv4Address::Parse(std::string_view text) {
  // inet_pton takes only the strict dotted-quad form, unlike inet_aton, which would read "010" as
  // octal and "1.2" as a short form.
  if (text.empty() || text.size() > 15) return std::nullopt;
  const std::string copy(text);
  in_addr address{};
  if (inet_pton(AF_INET, copy.c_str(), &address) != 1) return std::nullopt;
  return Ipv4Address{ntohl(address.s_addr)};
}

std::string Ipv4Address::ToString() const {
  return std::to_string((hostOrder >> 24) & 0xFF) + "." + std::to_string((hostOrder >> 16) & 0xFF) + "." +
         std::to_string((hostOrder >> 8) & 0xFF) + "." + std::to_string(hostOrder & 0xFF);
}

}  // namespace platform::net
