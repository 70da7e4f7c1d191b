/*
 * Answers each device question afresh from the engine's device record, the C library or a fixed
 * desktop value; nothing is cached between calls.
 */
#include "game/services/analytics/events/technical_device_facts.h"

#include <malloc.h>
#include <unistd.h>

#include "platform/app/device.h"
#include "platform/app/engine.h"

namespace game {

namespace {
platform::app::DeviceInfo CurrentDevice() {
  if (const auto* engine = platform::app::Engine::Current()) return engine->Device();
  return {};
}
}  // namespace

std::string TechnicalDeviceFacts::OperatingSystem() { return CutOperatingSystem(CurrentDevice().operatingSystem); }

// "Linux/6.1" gives "Linux", and a text starting with "/" gives an empty string. The result is an
// owned copy, so it may outlive the viewed text.
std::string TechnicalDeviceFacts::CutOperatingSystem(std::string_view description) {
  const auto slash = description.find('/');
  return std::string(slash == std::string_view::npos ? description : description.substr(0, slash));
}

std::string TechnicalDeviceFacts::ApiLevel() { return "-"; }

std::string TechnicalDeviceFacts::Orientation() {
  const auto device = CurrentDevice();
  return device.screenHeight >= device.screenWidth ? "Portrait" : "LandscapeLeft";
}

std::string TechnicalDeviceFacts::Resolution() {
  const auto device = CurrentDevice();
  return std::to_string(device.screenHeight) + ":" + std::to_string(device.screenWidth);
}

int32_t TechnicalDeviceFacts::SystemMemoryMegabytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure, which is reported here as 0 megabytes.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widening before the multiplication keeps the byte count from overflowing where long has 32
  // bits.
  return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int64_t TechnicalDeviceFacts::AvailableHeapMegabytes() {
  const auto info = ::mallinfo2();
  // Both steps round down: 5000000 bytes become 4882 kilobytes, then 4 megabytes.
  return (static_cast<int64_t>(info.fordblks) >> 10) / 1024;
}

float TechnicalDeviceFacts::BatteryLevel() { return 1.0f; }

}  // namespace game
