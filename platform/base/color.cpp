/*
 * Converts colours to and from hex text by way of 8-bit channels, so a component that is not a
 * multiple of 1/255 comes back rounded.
 */
#include "platform/base/color.h"

#include <cstdio>

namespace platform {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  // Alpha starts at 255, so the seven-character form gives an opaque colour.
  uint8_t bytes[4] = {0, 0, 0, 255};
  // `i` sits one before a digit pair: "#FF8000" yields 255, 128 and 0 at i = 0, 2 and 4.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i + 1]);
    const int lo = HexDigit(hex[i + 2 < hex.size() ? i + 2 : i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", R8(), G8(), B8(), A8());
  return buf;
}

}  // namespace platform
