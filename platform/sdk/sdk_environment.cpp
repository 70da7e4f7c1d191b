/*
 * Gives the SDKs a lasting device identity, a run id and repeatable random streams. Open reads the
 * stored ids, makes those that are missing, writes the file if it made any, and passes a full
 * identity to the constructor. The ids come from system entropy, while the streams depend only on
 * the seed and the SDK's name.
 */
#include "platform/sdk/sdk_environment.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace platform::sdk {

namespace fs = std::filesystem;

std::string NewRandomUuid() {
  // Seeded once per thread, so calls on different threads share no engine state and need no lock.
  static thread_local std::mt19937_64 engine([] {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64(seq);
  }());
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 8) {
    const uint64_t r = engine();
    // The lowest byte goes first: a draw ending in 0x0102 stores 02, then 01.
    for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(r >> (8 * j));
  }
  // Only the high half of the byte is replaced: 0xAB becomes 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // The top two bits become 10, so 0xFF turns into 0xBF and the digit is 8, 9, a or b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  std::string text;
  text.reserve(36);
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

namespace {

// Empty fields mean "not stored"; the caller fills them.
DeviceIdentity ReadIdentity(const fs::path& file) {
  DeviceIdentity identity;
  std::error_code ec;
  // With the error code, a failed lookup does not throw and counts as no file.
  if (!fs::exists(file, ec)) return identity;
  try {
    std::ifstream in(file);
    const auto doc = nlohmann::json::parse(in);
    if (doc.contains("device_id") && doc["device_id"].is_string()) identity.deviceId = doc["device_id"];
    if (doc.contains("installation_id") && doc["installation_id"].is_string()) {
      identity.installationId = doc["installation_id"];
    }
    // An id that was found is kept; only the empty one is replaced by the caller.
    if (identity.deviceId.empty() || identity.installationId.empty()) {
      platform::Log::Warning("[SdkEnvironment] " + file.string() + " lacks an id: a new one is written");
    }
  } catch (const std::exception& e) {
    platform::Log::Warning("[SdkEnvironment] " + file.string() + " is unreadable (" + e.what() +
                           "): a new identity is written");
    // Drops whatever was read before the failure, so both ids are made anew.
    return {};
  }
  return identity;
}

void WriteIdentity(const fs::path& file, const DeviceIdentity& identity) {
  nlohmann::ordered_json doc;
  doc["device_id"] = identity.deviceId;
  doc["installation_id"] = identity.installationId;
  std::ofstream out(file, std::ios::trunc);
  out << doc.dump(2) << '\n';
  if (!out) platform::Log::Error("[SdkEnvironment] Cannot write " + file.string() + ": the identity lasts this run only");
}

// FNV-1a: a stable hash, so a seed gives the same streams on every machine and build.
uint64_t StableHash(std::string_view text) {
  uint64_t hash = 1469598103934665603ull;
  for (const char c : text) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise widen to a
    // negative number and change the upper bits of the hash.
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

SdkEnvironment SdkEnvironment::Open(const fs::path& dataFolder, uint64_t seed) {
  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  // Not fatal: the ids are still made and serve this run from memory.
  if (ec) platform::Log::Error("[SdkEnvironment] Cannot create " + dataFolder.string() + ": " + ec.message());
  const fs::path file = dataFolder / kDeviceFileName;
  DeviceIdentity identity = ReadIdentity(file);
  // Taken before the gaps are filled; afterwards both ids are set and the file would not be
  // written.
  const bool complete = !identity.deviceId.empty() && !identity.installationId.empty();
  if (identity.deviceId.empty()) identity.deviceId = NewRandomUuid();
  if (identity.installationId.empty()) identity.installationId = NewRandomUuid();
  if (!complete) WriteIdentity(file, identity);
  return SdkEnvironment(dataFolder, std::move(identity), seed);
}

const std::string& SdkEnvironment::ProcessRunId() {
  // Made on the first call and kept until the process ends, so the returned reference stays valid.
  static const std::string id = NewRandomUuid();
  return id;
}

SdkEnvironment::SdkEnvironment(fs::path dataFolder, DeviceIdentity identity, uint64_t seed, std::string runId)
    : _dataFolder(std::move(dataFolder)), _identity(std::move(identity)), _seed(seed), _runId(std::move(runId)) {
  // Open fills both ids first, so these tests matter for an identity passed in directly.
  if (_identity.deviceId.empty()) throw ArgumentException("[SdkEnvironment] The device id must not be empty.");
  if (_identity.installationId.empty()) {
    throw ArgumentException("[SdkEnvironment] The installation id must not be empty.");
  }
}

// Each call starts the stream afresh: the same name gives the same numbers again, so an SDK must
// keep its engine.
std::mt19937_64 SdkEnvironment::RandomStream(std::string_view sdkName) const {
  // The seed sequence works on 32-bit words, so both 64-bit values are split. A seed of
  // 0x100000002 gives 2 and 1, and no bits are lost.
  std::seed_seq seq{static_cast<uint32_t>(_seed), static_cast<uint32_t>(_seed >> 32),
                    static_cast<uint32_t>(StableHash(sdkName)), static_cast<uint32_t>(StableHash(sdkName) >> 32)};
  return std::mt19937_64(seq);
}

}  // namespace platform::sdk
