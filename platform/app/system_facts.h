#pragma once
// SystemFacts: what a Linux machine tells about its memory and its battery, read afresh on every call.
//
//   SystemFacts::AvailableMemoryBytes();   // "MemAvailable" of /proc/meminfo, in bytes
//   SystemFacts::BatteryLevel();           // 0 to 1 over the machine's batteries
//
// Either gives nothing when the machine does not tell: no readable meminfo line, or no battery (a
// desktop, a container). The paths are parameters so that tests read small fixture files instead.
//
// Battery rules: every entry of the power-supply folder whose "type" is "Battery" counts, except a
// peripheral's ("scope" "Device": a mouse, a headset) and one marked absent ("present" 0). Its level
// is "capacity" (percent), else "energy_now" over "energy_full", else "charge_now" over
// "charge_full", held to 0..1; several batteries give the mean of their levels.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform::app {

class SystemFacts {
 public:
  static constexpr const char* kMemInfo = "/proc/meminfo";
  static constexpr const char* kPowerSupplies = "/sys/class/power_supply";

  static std::optional<int64_t> AvailableMemoryBytes(const std::filesystem::path& memInfo = kMemInfo);
  static std::optional<float> BatteryLevel(const std::filesystem::path& powerSupplies = kPowerSupplies);
};

}  // namespace platform::app
