#include "game/services/ntp/ntp_packet.h"

namespace game {

namespace {

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

}  // namespace

std::vector<uint8_t> NtpPacket::Request() {
  std::vector<uint8_t> request(kSize, 0);
  request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  return request;
}

std::optional<std::string> NtpPacket::Reject(const std::vector<uint8_t>& answer) {
  if (answer.size() != kSize) return std::to_string(answer.size()) + " bytes";
  const int leap = answer[0] >> 6;
  const int mode = answer[0] & 0x07;
  const int stratum = answer[1];
  if (mode != 4) return "mode " + std::to_string(mode);
  if (leap == 3) return "leap indicator 3";
  if (stratum < 1 || stratum > 15) return "stratum " + std::to_string(stratum);
  if (BigEndian32(answer, 40) == 0 && BigEndian32(answer, 44) == 0) return "zero transmit time";
  return std::nullopt;
}

uint64_t NtpPacket::TransmitMilliseconds(const std::vector<uint8_t>& answer) {
  uint64_t seconds = BigEndian32(answer, 40);
  const uint64_t fraction = BigEndian32(answer, 44);
  if ((seconds & 0x80000000ull) == 0) seconds += 0x100000000ull;
  return seconds * 1000 + ((fraction * 1000) >> 32);
}

}  // namespace game
