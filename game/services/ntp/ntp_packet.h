#pragma once
// NtpPacket: the 48-byte request and the checks and arithmetic of an answer.
//
//   std::vector<uint8_t> request = NtpPacket::Request();          // 0x1B, then 47 zeros
//   if (auto reason = NtpPacket::Reject(answer)) ...               // "stratum 0", "mode 3", ...
//   uint64_t ms = NtpPacket::TransmitMilliseconds(answer);         // since 1900-01-01 00:00 UTC
//
// An answer is accepted only when it is exactly 48 bytes, mode 4 (server), leap indicator not 3
// (unsynchronised), stratum 1 to 15 (0 is a "kiss-o'-death") and its transmit time is not zero. A
// short or zeroed answer would otherwise put the clock at 1900.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct NtpPacket {
  static constexpr size_t kSize = 48;
  // Seconds from 1900-01-01 to 1970-01-01.
  static constexpr uint64_t kUnixEpochSeconds = 2208988800ull;

  static std::vector<uint8_t> Request();
  // Why the answer is refused, or nothing when it is accepted.
  static std::optional<std::string> Reject(const std::vector<uint8_t>& answer);
  // The transmit time (bytes 40-47, big-endian seconds and 2^-32 fractions) in milliseconds since
  // 1900. Seconds with the top bit clear are in the era after February 2036 (2^32 s are added).
  static uint64_t TransmitMilliseconds(const std::vector<uint8_t>& answer);
};

}  // namespace game
