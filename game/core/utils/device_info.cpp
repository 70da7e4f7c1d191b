#include "game/core/utils/device_info.h"

#include <unistd.h>

#include "platform/app/device.h"
#include "platform/app/engine.h"
#include "platform/app/system_facts.h"

namespace game {

namespace {

platform::app::DeviceInfo CurrentDevice() {
  if (const auto* engine = platform::app::Engine::Current()) return engine->Device();
  return {};
}

}  // namespace

const std::optional<DeviceInfo::AndroidVersion>& DeviceInfo::ANDROID() {
  // Nothing here can read the Android build class, so the facts stay absent even on an Android
  // device; the API level then reads "-", as it does on every other platform.
  static const std::optional<AndroidVersion> android;
  return android;
}

bool DeviceInfo::IsAndroid() { return CurrentDevice().platform == "android"; }

std::string DeviceInfo::GetResolution() {
  const auto device = CurrentDevice();
  return std::to_string(device.screenHeight) + ":" + std::to_string(device.screenWidth);
}

ScreenOrientation DeviceInfo::GetOrientation() {
  const auto device = CurrentDevice();
  // A square screen counts as portrait, and a wider one is reported as LandscapeLeft whichever way
  // it is turned.
  return device.screenHeight >= device.screenWidth ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

std::string DeviceInfo::GetOC() { return CutOperatingSystem(CurrentDevice().operatingSystem); }

std::string DeviceInfo::CutOperatingSystem(std::string_view description) {
  const auto slash = description.find('/');
  return std::string(slash == std::string_view::npos ? description : description.substr(0, slash));
}

std::string DeviceInfo::GetApiLevel() {
  const auto& android = ANDROID();
  return android ? std::to_string(android->SDK_INT) : "-";
}

int32_t DeviceInfo::GetRAM() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf returns -1 for a value it cannot give, so 0 here means unknown.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since long may be 32 bits: 2097152 pages of 4096 bytes are
  // 8589934592 bytes, giving 8192.
  return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int64_t DeviceInfo::GetAvailableReservedMegabytes() {
  const auto bytes = platform::app::SystemFacts::AvailableMemoryBytes();
  // Both steps round down, so 1048575 bytes give 1023, then 0.
  return bytes ? (*bytes >> 10) / 1024 : 0;
}

float DeviceInfo::GetBatteryLevel() { return platform::app::SystemFacts::BatteryLevel().value_or(kUnknownBatteryLevel); }

}  // namespace game
