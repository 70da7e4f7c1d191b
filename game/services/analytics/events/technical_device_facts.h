#pragma once
// The device facts the technical start-up events report. Screen and operating system come from the running
// engine's device; without an engine, the desktop defaults of platform::app::DeviceInfo are used.
//
//   OperatingSystem()  the OS description up to its first "/" (the whole text when it has none)
//   ApiLevel()         the phone platform's API level; "-" on the desktop
//   Orientation()      "Portrait" when the screen is at least as tall as wide, else "LandscapeLeft"
//   Resolution()       height ":" width in pixels ("960:540")
//   SystemMemoryMegabytes()      physical memory
//   AvailableHeapMegabytes()     memory the allocator holds but has not handed out
//   BatteryLevel()     0 to 1; a desktop reports 1
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class TechnicalDeviceFacts {
 public:
  static std::string OperatingSystem();
  static std::string CutOperatingSystem(std::string_view description);
  static std::string ApiLevel();
  static std::string Orientation();
  static std::string Resolution();
  static int32_t SystemMemoryMegabytes();
  static int64_t AvailableHeapMegabytes();
  static float BatteryLevel();
};

}  // namespace game
