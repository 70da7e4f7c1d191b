#pragma once
// SdkEnvironment: what every simulated SDK shares about the run and the device.
//
//   auto env = SdkEnvironment::Open(dataFolder, settings.seed);       // the app
//   SdkEnvironment env(tempFolder, {"device-1", "install-1"}, 7);    // a test, identity injected
//   std::mt19937_64 rng = env.RandomStream("ads");                   // one stream per SDK
//
// Identity lives in `device.json` in the data folder ({"device_id", "installation_id"}, random UUIDs made
// on the first run). A missing or unreadable file is replaced by a fresh identity with a warning. The run
// id is one random UUID per process. Random streams are derived from the seed and the SDK's name, so one
// SDK drawing more numbers never shifts another's.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace platform::sdk {

struct DeviceIdentity {
  std::string deviceId;
  std::string installationId;
};

// A version-4 UUID in its usual text form, drawn from the system's entropy source.
std::string NewRandomUuid();

class SdkEnvironment {
 public:
  static constexpr const char* kDeviceFileName = "device.json";

  // Reads (or on the first run writes) device.json; creates the data folder when missing.
  static SdkEnvironment Open(const std::filesystem::path& dataFolder, uint64_t seed);
  // The same id for the whole process.
  static const std::string& ProcessRunId();

  SdkEnvironment(std::filesystem::path dataFolder, DeviceIdentity identity, uint64_t seed,
                 std::string runId = ProcessRunId());

  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  const std::string& RunId() const { return _runId; }
  const std::string& DeviceId() const { return _identity.deviceId; }
  const std::string& InstallationId() const { return _identity.installationId; }
  uint64_t Seed() const { return _seed; }
  std::mt19937_64 RandomStream(std::string_view sdkName) const;

 private:
  std::filesystem::path _dataFolder;
  DeviceIdentity _identity;
  uint64_t _seed;
  std::string _runId;
};

}  // namespace platform::sdk
