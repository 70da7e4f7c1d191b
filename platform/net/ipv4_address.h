#pragma once
// Ipv4Address: an IPv4 address read only from a dotted-quad literal, never from a host name, so a
// setting that holds an address can never start a name look-up or reach a shell.
//
//   std::optional<Ipv4Address> a = Ipv4Address::Parse("9.9.9.9");   // nothing for "dns.example" or "1.2.3"
//   a->ToString();                                                  // "9.9.9.9"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

struct Ipv4Address {
  uint32_t hostOrder = 0;  // 9.9.9.9 is 0x09090909; 127.0.0.1 is 0x7F000001

  // Exactly four decimal parts 0..255 separated by dots; anything else (names, octal or hex parts,
  // blanks, a trailing dot) is refused.
  static std::optional<Ipv4Address> Parse(std::string_view text);
  static constexpr Ipv4Address Loopback() { return {0x7F000001u}; }

  std::string ToString() const;
  constexpr bool operator==(const Ipv4Address&) const = default;
};

}  // namespace platform::net
